#pragma once

#include "document/mvwin_doc.h"

namespace melvore {

// One document command: its changes reach the observers once, when the outermost batch ends.
class CMvwinDoc::Batch {
public:
    explicit Batch(CMvwinDoc& doc) : m_doc(doc) { ++m_doc.m_batchDepth; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
        if (--m_doc.m_batchDepth == 0) {
            m_doc.flush();
        }
    }

private:
    CMvwinDoc& m_doc;
};

}  // namespace melvore
