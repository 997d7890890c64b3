/*
 * Maps screen ids to runners: registering an id again replaces its runner, and an unknown id runs
 * nothing.
 */
#include "app/CScreenTable.h"

void CScreenTable::Register(int screenId, Runner runner) { m_runners[screenId] = std::move(runner); }

bool CScreenTable::Contains(int screenId) const { return m_runners.contains(screenId); }

bool CScreenTable::Run(int screenId, CPravelloApp& app) const {
    const auto it = m_runners.find(screenId);
    if (it == m_runners.end()) return false;
    it->second(app);
    return true;
}
