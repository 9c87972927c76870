/*
 * Exports the C entry point that creates a new Qt-based HttpsFetch for the caller to own.
 */
#include "network/network_module.h"

#include "network/qt_https_fetch.h"

melvore::HttpsFetch* melvoreMakeHttpsFetch() {
    return new melvore::QtHttpsFetch();
}
