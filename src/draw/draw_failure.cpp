/*
 * Builds the message for a failed drawing call from its kind, the calling routine and the object
 * involved, and sends it to a debug logging category.
 */
#include "draw/draw_failure.h"

#include <QLoggingCategory>

namespace melvore {

namespace {

// With QtWarningMsg as the threshold, debug messages in this category are dropped unless the
// logging rules enable them.
Q_LOGGING_CATEGORY(drawingLog, "melvore.drawing", QtWarningMsg)

}  // namespace

// The caller is appended straight after "returned 0" with no separator; only SelectObject places
// the detail inside the brackets.
std::string composeErrorMessage(DrawFailure kind, const std::string& caller,
                                const std::string& detail) {
    switch (kind) {
        case DrawFailure::TextOut:
            return "Error pDC->TextOut() failed - returned 0" + caller;
        case DrawFailure::Ellipse:
            return "Error pDC->Ellipse() failed - returned 0" + caller;
        case DrawFailure::SelectObject:
            return "Error pDC->SelectObject(" + detail +
                   ") failed - NULL return Calling func: " + caller;
    }
    // Reached only for a value outside the three enumerators, such as a cast integer, and gives an
    // empty message.
    return {};
}

void logDrawFailure(DrawFailure kind, const std::string& caller, const std::string& detail) {
    qCDebug(drawingLog, "%s", composeErrorMessage(kind, caller, detail).c_str());
}

}  // namespace melvore
