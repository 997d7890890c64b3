#pragma once
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class CGridCtrl;
class CImageButton;
class CScreenHelper;

namespace platform {
class Dialog;
class ImageList;
class PictureView;
}  // namespace platform

// The applications grid of the part and kit screens: the vehicles a part or kit fits, one row
// per distinct model, year, function and note, with the arrow in column 0 that leads to the
// vehicle screen of the row's vehicle. It owns the grid (control 1024), its image list and the
// four sort buttons above it, and drives the sort-indicator pictures that the screen's template
// holds. One direction flag serves the four buttons: every press sorts the other way from the
// press before, whichever column that was on. The vehicle row handed over to the screen is
// painted yellow wherever the grid lists it, after every filling and every sort.
//
// The screen makes one with its profile once its helper exists, calls Create in its
// initialisation, Fill whenever it shows a part or kit and Clear when its list of codes changes.
class CApplicationsGrid {
public:
    enum ControlId {
        kGridId = 1024,
        kSortModelButton = 249,
        kSortYearButton = 246,
        kSortFunctionButton = 247,
        kSortNoteButton = 248,
        kModelArrow = 1016,
        kYearArrow = 1018,
        kFunctionArrow = 1034,
        kNoteArrow = 1036,
        kDimensionNoteArrow = 1038,  // the note column's arrow on the belts-by-dimension screen
    };
    enum Bitmap { kIconBitmap = 213, kAscendingBitmap = 190, kDescendingBitmap = 191 };
    enum Column { kArrowColumn = 0, kModelColumn = 1, kYearColumn = 2, kFunctionColumn = 3, kNoteColumn = 4 };
    static constexpr int kSortColumns = 4;       // model, year, function, note
    static constexpr int kSortTooltip = 2036;    // "Listing by.."
    static constexpr int kPrintQuestion = 2061;  // "Do you want to print the first grid?"

    // What differs between the screens that show the grid.
    struct Profile {
        QRect rcGrid;                 // client pixels; not moved by the screens' rescaling
        int nNoteArrow = kNoteArrow;  // the note column's sort-indicator picture
        bool bHighlight = true;       // the handed-over vehicle row is painted yellow
        bool bCompareNote = false;    // the note is part of the handed-over row (kit screens)
    };
    // Belts and components by code; kits (note compared, smaller grid); belts by dimension.
    static Profile PartScreen();
    static Profile KitScreen();
    static Profile DimensionScreen();

    // The row handed over by a vehicle screen.
    struct Vehicle {
        QString strModel, strYear, strFunction, strNote;
    };

    // The screen must outlive this object; the helper gives the connection for the jump.
    CApplicationsGrid(platform::Dialog* pScreen, CScreenHelper& helper, Profile profile);
    ~CApplicationsGrid();
    CApplicationsGrid(const CApplicationsGrid&) = delete;
    CApplicationsGrid& operator=(const CApplicationsGrid&) = delete;

    // Run before a jump leaves the screen: closes the screen's secondary windows in the order of
    // its Home command. Not run when the row names no vehicle of a known category.
    void SetCloseSecondaryWindows(std::function<void()> close) { m_closeSecondaryWindows = std::move(close); }

    // Makes the grid with its image list (bitmap 213) and printed column captions, the four sort
    // buttons from the layout file with the bold 12-pixel button font, finds the four arrow
    // pictures in the screen (a missing one is skipped) and shows the ascending arrow under the
    // model button. False when a layout error stopped the buttons (the handler has been told).
    bool Create();

    // The vehicle row to highlight from now on; it stays for every part shown afterwards.
    void SetPreselection(const Vehicle& vehicle);
    bool IsPreselected() const { return m_bPreselected; }

    // The applications of the part on show: filled from the query (model, year, function, note),
    // sorted by model ascending, the handed-over row highlighted, the arrows reset.
    void Fill(const QString& sql);
    // No rows, the arrows reset: the screen's list of codes changed.
    void Clear();
    // The ascending arrow under the model button only; the next press sorts descending.
    void ResetSortIndicator();
    // Without a handed-over code: row 0 selected, its year cell the focus cell, the grid focused.
    void SelectFirstRow();

    void OnSortByModel() { Sort(kModelColumn); }
    void OnSortByYear() { Sort(kYearColumn); }
    void OnSortByFunction() { Sort(kFunctionColumn); }
    void OnSortByNote() { Sort(kNoteColumn); }
    void HighlightPreselectedRow();
    // The command bar's Print: with rows, asks whether to print them (string 2061, caption
    // "Print") and prints on Yes; an empty grid prints nothing and asks nothing.
    void OnPrint();

    // The selection-changing notification of the grid: a cell of column 0 opens the vehicle screen
    // of its row, with that vehicle; any other column only selects the row.
    void OnApplicationsGridClick(int nRow, int nColumn);

    // --- What the user sees, for the screens and their tests.
    CGridCtrl* GetGrid() const { return m_pGrid.get(); }
    // The button above a column (kModelColumn .. kNoteColumn); nullptr for any other.
    CImageButton* GetSortButton(int nColumn) const;
    // The arrow shown under a column's button: kAscendingBitmap, kDescendingBitmap or 0.
    int GetSortArrow(int nColumn) const;
    bool IsSortAscending() const { return m_bSortAscending; }
    // The model and year of the last row whose arrow was used.
    const QString& GetModel() const { return m_strModel; }
    const QString& GetYear() const { return m_strYear; }

private:
    struct SortButton;

    void CreateGrid();
    bool CreateSortButtons();
    void Sort(int nColumn);
    void ShowSortArrow(int nColumn, int nBitmap);
    bool IsPreselectedRow(int nRow) const;
    void MarkRow(int nRow);
    void Jump();

    platform::Dialog* m_pScreen;
    CScreenHelper& m_helper;
    const Profile m_profile;
    std::function<void()> m_closeSecondaryWindows;

    std::unique_ptr<platform::ImageList> m_pImageList;
    std::unique_ptr<CGridCtrl> m_pGrid;
    std::unique_ptr<CImageButton> m_pSortButtons[kSortColumns];
    platform::PictureView* m_arrowPictures[kSortColumns] = {};
    int m_sortArrows[kSortColumns] = {};

    Vehicle m_preselected;
    bool m_bPreselected = false;
    bool m_bSortAscending = true;
    QString m_strModel, m_strYear;
};
