#pragma once

#include <memory>

#include <QGuiApplication>

namespace melvore::cli {

// Drawing needs a GUI application; without a screen it draws on the offscreen platform. Qt's
// notes about the environment (a missing runtime directory and the like) are no concern of
// the commands, which report their own errors in one line. Nothing when there is one already.
std::unique_ptr<QGuiApplication> guiApplication();

}  // namespace melvore::cli
