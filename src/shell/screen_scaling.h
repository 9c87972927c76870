#pragma once

namespace melvore {

// The view and the toolbar take their sizes from the screen's DPI themselves (a 144 DPI
// screen gets the 29 x 27 toolbar buttons), so Qt must not scale them up a second time.
// Call before the application object is made; an explicit QT_ENABLE_HIGHDPI_SCALING wins.
void keepScreenPixels();

}  // namespace melvore
