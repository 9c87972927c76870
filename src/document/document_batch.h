#pragma once

#include "document/chord_document.h"

namespace melvore {

// One document command: its changes reach the observers once, when the outermost batch ends.
class ChordDocument::Batch {
public:
    explicit Batch(ChordDocument& doc) : m_doc(doc) { ++m_doc.m_batchDepth; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
        if (--m_doc.m_batchDepth == 0) {
            m_doc.flush();
        }
    }

private:
    ChordDocument& m_doc;
};

}  // namespace melvore
