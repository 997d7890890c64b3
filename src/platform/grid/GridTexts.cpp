#include "platform/grid/GridTexts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

namespace {

// Source ids: 0 is no text, 1 the grid's own buffer, and the results given follow, each new one
// with the next id.
constexpr uint32_t kOwnSource = 1;
constexpr uint32_t kFirstLentSource = 2;
// Results kept at once: a grid refilled without being emptied gives its older ones up here.
constexpr size_t kMaxSources = 8;
// Own texts set before the first compaction is considered: a small grid never compacts.
constexpr size_t kMinOwnTexts = 4096;
constexpr size_t kMaxIndex = std::numeric_limits<uint32_t>::max();

}  // namespace

GridTextSource GridTexts::AddSource(std::shared_ptr<const Utf8Values> values, std::span<GridCell> cells) {
    if (!values) return {};
    // Ids run on until they would wrap round into the fixed ones: then every text becomes own.
    if (m_sources.size() >= kMaxSources || m_firstSourceId + m_sources.size() >= kMaxIndex) MoveLentTextsIntoOwn(cells);
    if (m_firstSourceId >= kMaxIndex) m_firstSourceId = kFirstLentSource;
    m_sources.push_back(std::move(values));
    return {static_cast<uint32_t>(m_firstSourceId + m_sources.size() - 1)};
}

void GridTexts::Lend(GridTextSource source, size_t index, std::span<GridCell> cells) const {
    const Utf8Values* values = Buffer(source.id);
    for (GridCell& cell : cells) cell.text = Lent(values, source.id, index++);
}

GridTextRef GridTexts::Lent(const Utf8Values* values, uint32_t source, size_t index) {
    if (!values || index >= values->Count() || index > kMaxIndex || values->Bytes(index).empty()) return {};
    return {source, static_cast<uint32_t>(index)};
}

GridTextRef GridTexts::Keep(QString text, size_t cellCount) {
    if (text.isEmpty()) return {};
    // A grid given its rows at once is then filled without the list growing step by step.
    if (m_own.size() == m_own.capacity() && m_own.size() < cellCount)
        m_own.reserve(std::max(cellCount, 2 * m_own.capacity()));
    m_own.push_back(std::move(text));
    return {kOwnSource, static_cast<uint32_t>(m_own.size() - 1)};
}

QString GridTexts::Text(GridTextRef ref) const {
    if (ref.source == kOwnSource) return ref.index < m_own.size() ? m_own[ref.index] : QString();
    const Utf8Values* values = Buffer(ref.source);
    return values ? values->Text(ref.index) : QString();
}

bool GridTexts::IsLent(GridTextRef ref) { return ref.source >= kFirstLentSource; }

std::string_view GridTexts::LentBytes(GridTextRef ref) const {
    const Utf8Values* values = Buffer(ref.source);
    return values ? values->Bytes(ref.index) : std::string_view();
}

const Utf8Values* GridTexts::Buffer(uint32_t source) const {
    if (source < m_firstSourceId || source - m_firstSourceId >= m_sources.size()) return nullptr;
    return m_sources[source - m_firstSourceId].get();
}

bool GridTexts::NeedsCompacting(size_t cellCount) const {
    // Every compaction leaves at most one own text a cell, so the next comes only after as many
    // texts again have been set: each costs its share of one copy.
    return m_own.size() >= std::max({m_compactAt, 2 * cellCount, kMinOwnTexts}) || m_own.size() >= kMaxIndex;
}

void GridTexts::Compact(std::span<GridCell> cells) {
    Rebuild(cells, [](GridTextRef ref) { return ref.source == kOwnSource; });
}

void GridTexts::MoveLentTextsIntoOwn(std::span<GridCell> cells) {
    Rebuild(cells, [](GridTextRef ref) { return ref.source != 0; });
    m_firstSourceId += static_cast<uint32_t>(m_sources.size());
    m_sources.clear();
}

template <typename Moves>
void GridTexts::Rebuild(std::span<GridCell> cells, Moves&& moves) {
    std::vector<QString> kept;
    for (GridCell& cell : cells) {
        if (!moves(cell.text)) continue;
        kept.push_back(Text(cell.text));
        cell.text = {kOwnSource, static_cast<uint32_t>(kept.size() - 1)};
    }
    m_own = std::move(kept);
    m_compactAt = 2 * m_own.size();
}

// Ids go on from where they were, so that one given before never names a later result.
void GridTexts::Clear() {
    m_own = {};
    m_firstSourceId += static_cast<uint32_t>(m_sources.size());
    m_sources.clear();
    m_compactAt = 0;
}

}  // namespace platform
