#pragma once

#include <memory>

#include <QGuiApplication>

namespace melvore::cli {

// Drawing needs a GUI application; without a screen it draws on the offscreen platform. None
// when there already is one. Qt's notes about the environment are kept quiet.
std::unique_ptr<QGuiApplication> guiApplication();

}  // namespace melvore::cli
