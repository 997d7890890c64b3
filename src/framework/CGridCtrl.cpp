#include "framework/CGridCtrl.h"

#include <algorithm>

#include "data/CConnectionSequence.h"
#include "data/CUserDataFile.h"
#include "framework/CAppContext.h"
#include "platform/ChildControl.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintJob.h"
#include "platform/Resources.h"
#include "platform/WarningCaption.h"

using platform::GridPrintBlock;
using platform::GridPrintLayout;

namespace {

const int kLargeLogo = 300;
const int kSmallLogo = 299;
const QSize kLargeLogoSmallSize(120, 35);
const QSize kSmallLogoSmallSize(120, 30);
const int kExtraLineHeight = 20;
const int kExtraIndent = 20;
const int kHeadingPixels = 13;
const int kTotalPixels = 14;
const int kTotalHeight = 30;
const int kTotalGap = 10;
const int kLogoGap = 10;
const int kNoColumnsWidth = 600;  // the width the printer gives a grid without columns

QString BitmapPath(int id) { return QStringLiteral(":/bitmaps/%1.png").arg(id); }

GridPrintBlock ExtraLine(const QString& text) {
    GridPrintBlock block = GridPrintBlock::Line(text, kExtraIndent);
    block.height = kExtraLineHeight;
    return block;
}

GridPrintBlock ExtraHeading(const QString& text) {
    GridPrintBlock block = GridPrintBlock::Heading(text);
    block.fontPixelSize = kHeadingPixels;
    block.height = kExtraLineHeight;
    return block;
}

// One horizontal and one vertical flag come out of the bit set. If both bits of a pair are set,
// centre wins over right and vertical centre over bottom; with neither, the text goes left or top.
// DT_RIGHT with DT_VCENTER gives AlignRight | AlignVCenter.
Qt::Alignment AlignmentOf(unsigned format) {
    Qt::Alignment alignment = Qt::AlignLeft;
    if (format & GV_ITEM::DT_CENTER)
        alignment = Qt::AlignHCenter;
    else if (format & GV_ITEM::DT_RIGHT)
        alignment = Qt::AlignRight;
    if (format & GV_ITEM::DT_VCENTER) return alignment | Qt::AlignVCenter;
    if (format & GV_ITEM::DT_BOTTOM) return alignment | Qt::AlignBottom;
    return alignment | Qt::AlignTop;
}

}  // namespace

const char CGridCtrl::kThumbnailFolder[] = "Immagini Kit\\Thumbs\\";
const char CGridCtrl::kComponentMarker[] = "0";

CGridCtrl::CGridCtrl(QWidget* pParent) : platform::Grid(pParent) {
    SetLinkTextMarkers({QStringLiteral("KZT"), QStringLiteral("KZP"), QStringLiteral("TZWP")});
}

CGridCtrl::~CGridCtrl() = default;

void CGridCtrl::Create(const QRect& rect, QWidget* pParent, int nId) {
    platform::ChildControl::Attach(this, pParent, nId, rect);
}

bool CGridCtrl::SetItem(const GV_ITEM* pItem, bool bLink) {
    // Nothing in the grid is touched before this test passes, so a false result means no change at
    // all.
    if (!pItem || !IsValidCell(pItem->row, pItem->col)) return false;
    const int row = pItem->row;
    const int col = pItem->col;
    SetCellLink(row, col, bLink);
    // The old state is read back and OR-ed so that flags already set survive. An item with
    // GVIF_STATE then writes its own nState after this, so such a caller decides the final flags,
    // the modified one included.
    SetCellState(row, col, CellState(row, col) | platform::kCellModified);
    // A field whose bit is absent is ignored, and the cell keeps the value it had.
    const unsigned mask = pItem->mask;
    if (mask & GV_ITEM::GVIF_TEXT) SetCellText(row, col, pItem->strText);
    if (mask & GV_ITEM::GVIF_PARAM) SetCellData(row, col, pItem->lParam);
    if (mask & GV_ITEM::GVIF_IMAGE) SetCellImage(row, col, pItem->iImage);
    if (mask & GV_ITEM::GVIF_STATE) SetCellState(row, col, pItem->nState);
    if (mask & GV_ITEM::GVIF_FORMAT) SetCellAlignment(row, col, AlignmentOf(pItem->nFormat));
    if (mask & GV_ITEM::GVIF_BKCLR) SetCellBackground(row, col, ToRgb(pItem->crBkClr));
    if (mask & GV_ITEM::GVIF_FGCLR) SetCellForeground(row, col, ToRgb(pItem->crFgClr));
    if (mask & GV_ITEM::GVIF_FONT) SetCellFont(row, col, pItem->lfFont);
    if (mask & GV_ITEM::GVIF_MARGIN) SetCellMargin(row, col, pItem->nMargin);
    return true;
}

bool CGridCtrl::SetItemBkColour(int nRow, int nCol, platform::ColorRef crBack) {
    return SetCellBackground(nRow, nCol, ToRgb(crBack));
}

void CGridCtrl::EnableSelection(bool bEnable) {
    // Runs for both values of bEnable, so switching selection on also starts with nothing
    // selected.
    ClearSelection();
    SetSelectionEnabled(bEnable);
}

void CGridCtrl::SetGridBkColour(platform::ColorRef crBack) {
    SetGridBackground(ToRgb(crBack));
    SetDefaultCellBackground(ToRgb(crBack));
}

void CGridCtrl::SetKitPrintLists(const QStringList& thumbnails, const QStringList& beltLines) {
    m_lstKitThumbs = thumbnails;
    m_lstBeltLines = beltLines;
}

void CGridCtrl::AddComponentLines(const QStringList& lines, bool bClear) {
    if (bClear) m_lstComponentLines.clear();
    // The marker goes in even when `lines` is empty, so such a component still prints its heading
    // and uses up a number. A line passed in must not be exactly "0", as KitExtras would take it
    // for the next component.
    m_lstComponentLines.append(QString::fromLatin1(kComponentMarker));
    m_lstComponentLines.append(lines);
}

bool CGridCtrl::Print() {
    return platform::PrintJob::Run(this, DocumentTitle(), [this](QPagedPaintDevice& device) {
        // Built once the printer is chosen: a cancelled job reads no file and reports nothing.
        const GridPrintLayout layout = BuildPrintLayout();
        return platform::Grid::Print(device, layout);
    });
}

QString CGridCtrl::DocumentTitle() const {
    const QString program = QString::fromLatin1(CConnectionSequence::kApplicationName);
    const QString subject = m_strPrintTitle.isEmpty() ? m_lstHeaderLines.value(0) : m_strPrintTitle;
    return subject.isEmpty() ? program : program + QStringLiteral(" - ") + subject;
}

GridPrintLayout CGridCtrl::BuildPrintLayout() const {
    GridPrintLayout layout;
    layout.headerLines = m_lstHeaderLines;
    if (m_bPrintUserData) layout.headerLines += UserDataLines();
    layout.columnCaptions = m_lstColumnCaptions;
    const auto [left, right] = LogoSizes();
    layout.leftLogo = {BitmapPath(kLargeLogo), left};
    layout.rightLogo = {BitmapPath(kSmallLogo), right};
    layout.blocks = KitExtras();
    if (!m_strTotal.isEmpty()) layout.blocks.push_back(TotalBlock());
    return layout;
}

GridPrintBlock CGridCtrl::TotalBlock() const {
    GridPrintBlock total = GridPrintBlock::Heading(App().LoadString(kTotalTextId) + QLatin1Char(' ') + m_strTotal);
    total.fontPixelSize = kTotalPixels;
    total.height = kTotalHeight;
    total.spaceBefore = kTotalGap;
    // Once, it follows the kit extras like any other block and may move on to a page of its own.
    total.onEveryPage = m_totalPlacement == TotalPlacement::EveryPage;
    return total;
}

// The logos at their own size, or small with the user's data. Over a grid narrower than the two
// side by side they shrink, keeping their shape, so that neither covers the other.
std::pair<QSize, QSize> CGridCtrl::LogoSizes() const {
    // Depends on the flag alone, so the logos stay small even when the data file is missing or
    // malformed and no user lines are printed.
    if (m_bPrintUserData) return {kLargeLogoSmallSize, kSmallLogoSmallSize};
    const QSize left = platform::Resources::Bitmap(kLargeLogo).size();
    const QSize right = platform::Resources::Bitmap(kSmallLogo).size();
    int width = 0;
    // A negative column width counts as 0 and cannot reduce the sum. If all columns add up to 0,
    // the width for a grid without columns is used.
    for (int column = 0; column < ColumnCount(); ++column) width += std::max(ColumnWidth(column), 0);
    if (width == 0) width = kNoColumnsWidth;
    const int logos = left.width() + right.width();
    // Empty sizes stand for the logos' own size. A logo whose bitmap has no extent also ends here,
    // before it could lead to a division by zero below.
    if (logos + kLogoGap <= width || left.isEmpty() || right.isEmpty()) return {QSize(), QSize()};
    // Logos 400 and 200 wide over a 500 wide grid: the scale is 490 / 600, the widths become 326
    // and 163, and truncation keeps their sum within the 490. The lower bound of 2 keeps the scale
    // positive on a grid narrower than the gap, and shrink gives each side at least one pixel.
    const double scale = std::max(width - kLogoGap, 2) / static_cast<double>(logos);
    const auto shrink = [scale](const QSize& size) {
        return QSize(std::max(1, static_cast<int>(size.width() * scale)),
                     std::max(1, static_cast<int>(size.height() * scale)));
    };
    return {shrink(left), shrink(right)};
}

// The four lines of the business data, read once for the whole job; a missing file adds none.
QStringList CGridCtrl::UserDataLines() const {
    const CUserDataFile::LoadResult user = CUserDataFile::Load(QString::fromLatin1(CUserDataFile::kFileName));
    if (user.status == CUserDataFile::Status::Missing) return {};
    if (user.status != CUserDataFile::Status::Ok) {
        platform::MessageBoxes::Current().Inform(QString::fromLatin1(CUserDataFile::kMalformedMessage),
                                                 platform::WarningCaption());
        return {};
    }
    const auto line = [](unsigned labelId, const QString& value) {
        return App().LoadString(labelId) + QLatin1Char(' ') + value;
    };
    return {line(CUserData::LabelId(CUserData::Field::Name), user.data.m_strName),
            line(CUserData::LabelId(CUserData::Field::Address), user.data.m_strAddress),
            line(CUserData::LabelId(CUserData::Field::Postcode), user.data.m_strPostcode),
            line(CUserData::LabelId(CUserData::Field::VatNumber), user.data.m_strVatNumber)};
}

// Thumbnails, then the components (each under a numbered heading), then the belts. They follow
// the last row and go on to the next page when they do not fit under it.
std::vector<GridPrintBlock> CGridCtrl::KitExtras() const {
    std::vector<GridPrintBlock> blocks;
    if (!m_lstKitThumbs.isEmpty()) blocks.push_back(GridPrintBlock::Pictures(ThumbnailPaths()));
    int component = 0;
    for (const QString& entry : m_lstComponentLines) {
        // The entries "0", "a", "b", "0", "c" print as heading 1, a, b, heading 2, c. No line
        // stands without a heading, because AddComponentLines, the one method that appends here,
        // puts the marker first.
        if (entry == QLatin1String(kComponentMarker)) {
            blocks.push_back(
                ExtraHeading(App().LoadString(kComponentTextId) + QStringLiteral("  ") + QString::number(++component)));
        } else {
            blocks.push_back(ExtraLine(entry));
        }
    }
    if (!m_lstBeltLines.isEmpty()) {
        blocks.push_back(ExtraHeading(App().LoadString(kBeltTextId)));
        for (const QString& belt : m_lstBeltLines) blocks.push_back(ExtraLine(belt));
    }
    return blocks;
}

// Thumbnail i stays under column i: a name that would leave the thumbnail folder keeps its
// place with an empty path, which prints nothing.
QStringList CGridCtrl::ThumbnailPaths() const {
    QStringList paths;
    for (const QString& name : m_lstKitThumbs) {
        // The name is checked before it becomes part of a path. The name A12 gives "Immagini
        // Kit\Thumbs\immagine kit A12.bmp" as the text to resolve.
        paths.append(platform::FileSystem::IsSafeName(name)
                         ? platform::FileSystem::Resolve(QString::fromLatin1(kThumbnailFolder) +
                                                         QStringLiteral("immagine kit ") + name +
                                                         QStringLiteral(".bmp"))
                         : QString());
    }
    return paths;
}

// Swaps the red and blue bytes, keeps green and drops the top byte: 0x00937863 becomes 0x00637893.
platform::GridRgb CGridCtrl::ToRgb(platform::ColorRef colour) {
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
