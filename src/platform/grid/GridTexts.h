#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Utf8Values.h"
#include "platform/grid/GridCell.h"

namespace platform {

// A result whose values the grid's cells show, as the grid's text buffers name it.
struct GridTextSource {
    uint32_t id = 0;
};

// The texts of a grid's cells. A result given to the grid whole stays the one buffer of UTF-8 it
// was read into, and its cells lend their texts from it: filling tens of thousands of cells copies
// no text, and a lent text becomes a QString only when it is read. A text set on its own is kept
// as the string it came as, shared, not copied. A cell holds only which buffer and which value.
class GridTexts {
public:
    // The id under which cells lend from `values`, good until the texts are cleared or eight
    // more results are added; an id is never given twice. When eight are held already, the texts
    // `cells` lend from them move into the grid's own buffer first.
    GridTextSource AddSource(std::shared_ptr<const Utf8Values> values, std::span<GridCell> cells);
    // Values index, index + 1, ... of a source into `cells`, one each; no text for an id or an
    // index that the source does not have.
    void Lend(GridTextSource source, size_t index, std::span<GridCell> cells) const;
    // A text of the grid's own, for one of `cellCount` cells. A cell's earlier text stays kept
    // until a compaction.
    GridTextRef Keep(QString text, size_t cellCount);

    QString Text(GridTextRef ref) const;
    // Whether a text is lent from a result, and then its bytes; a text of the grid's own has none.
    static bool IsLent(GridTextRef ref);
    std::string_view LentBytes(GridTextRef ref) const;

    // Whether own texts replaced since have piled up beyond what `cellCount` cells can refer to;
    // Compact then keeps only the own texts of `cells`, lent ones staying where they are.
    bool NeedsCompacting(size_t cellCount) const;
    void Compact(std::span<GridCell> cells);
    void Clear();

private:
    const Utf8Values* Buffer(uint32_t source) const;
    static GridTextRef Lent(const Utf8Values* values, uint32_t source, size_t index);
    void MoveLentTextsIntoOwn(std::span<GridCell> cells);
    // Moves the texts of `cells` that `moves` picks into a new list of own texts.
    template <typename Moves>
    void Rebuild(std::span<GridCell> cells, Moves&& moves);

    std::vector<QString> m_own;
    std::vector<std::shared_ptr<const Utf8Values>> m_sources;
    // The id of m_sources.front(); the ones after it follow.
    uint32_t m_firstSourceId = 2;
    size_t m_compactAt = 0;
};

}  // namespace platform
