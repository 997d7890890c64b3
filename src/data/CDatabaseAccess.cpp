/*
 * Holds one result as a compact table and expands it into rows on the first GetRows; SetResult
 * drops them, ending references to rows handed out earlier.
 */
#include "data/CDatabaseAccess.h"

CDatabaseAccess::~CDatabaseAccess() = default;

const std::vector<CRecordRow>& CDatabaseAccess::GetRows() const {
    if (!m_rowsMade) {
        m_rows = m_result.MakeRows();
        m_rowsMade = true;
    }
    return m_rows;
}

CRecordTable CDatabaseAccess::TakeResult() {
    CRecordTable result = std::move(m_result);
    SetResult(CRecordTable());
    return result;
}

void CDatabaseAccess::SetResult(CRecordTable result) {
    m_result = std::move(result);
    m_rows.clear();
    m_rowsMade = false;
}
