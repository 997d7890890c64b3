/*
 * Checks the sample layout file, which says where each button is placed, against a table of what
 * the screens hold. Screens gives for each screen its client size, its buttons and the places of
 * its other controls; the fixture reads the file, and Placed joins a button's position from it
 * with the size from ButtonSize. One test checks the keys and line ends, the other that the placed
 * buttons and bar labels cover nothing. The rectangles are written out here and not read from the
 * screens, so a control moved in a screen must be moved here too.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QMap>
#include <vector>

#include "FrameworkTest.h"
#include "framework/CLayoutFile.h"
#include "framework/CScreenHelper.h"
#include "platform/Resources.h"
#include "support/TestFiles.h"

namespace {

// Takes left, top, right and bottom, where QRect's own constructor takes left, top, width and
// height. The tables below mix both, so the same numbers mean different things: R(680, 545, 840,
// 565) is 160 x 20, while QRect(9, 563, 91, 27) is 91 x 27.
QRect R(int left, int top, int right, int bottom) { return CScreenHelper::Rect(left, top, right, bottom); }

// A named rectangle in client coordinates. Buttons and bar labels are turned into this type too,
// so that one loop can compare them with the rest.
struct Control {
    // Used in failure messages alone, so two controls may share a name.
    const char* name;
    QRect rect;
};

// A button has no rectangle here: its position comes from the layout file under this key, its size
// from its bitmap.
struct Button {
    const char* key;
    int bitmap;  // the pointer-over bitmap, whose size the button takes
};

// One state of a window. Buttons in the same entry are compared with each other, so buttons that
// are not shown together belong in separate entries, as with the rows of the main menu.
struct Screen {
    const char* name;
    QSize client;
    // Adds the five buttons of kBar and their labels; the bar's texts are not added and must be
    // listed in controls.
    bool commandBar;
    std::vector<Button> buttons;
    std::vector<Control> controls;  // every other control of the window that the button could hide
};

// The size each placed button's pointer-over bitmap is drawn at; the artwork's own size wins
// where the program's bitmaps hold it.
QSize ButtonSize(int bitmap) {
    const QImage artwork = platform::Resources::Bitmap(bitmap);
    if (!artwork.isNull()) return artwork.size();
    static const QMap<int, QSize> expected = [] {
        QMap<int, QSize> sizes;
        for (int id : {133, 134, 135, 132}) sizes[id] = QSize(26, 26);
        sizes[277] = QSize(28, 29);
        for (int id : {256, 254, 255, 252, 253, 344, 249}) sizes[id] = QSize(40, 24);
        sizes[245] = QSize(32, 24);
        for (int id : {246, 247, 248}) sizes[id] = QSize(24, 24);
        for (int id : {257, 258, 269, 259, 272, 298, 271, 270}) sizes[id] = QSize(32, 32);
        for (int id : {212, 264, 225, 226, 227, 301, 319}) sizes[id] = QSize(30, 30);
        for (int id : {141, 142, 314, 323, 320}) sizes[id] = QSize(122, 92);
        for (int id : {155, 157, 159, 161, 163, 304}) sizes[id] = QSize(100, 92);
        for (int id : {195, 197, 261, 262, 214, 263, 215, 265, 266, 267, 326, 327, 328, 312, 311, 317})
            sizes[id] = QSize(156, 40);
        // Giving all eight flags the widest one's size makes the check stricter for the narrower
        // ones.
        for (int id : {289, 285, 291, 293, 295, 283, 287, 297}) sizes[id] = QSize(119, 23);  // the widest flag
        return sizes;
    }();
    // A number that is not in the map gives an invalid size and so an empty rectangle, which the
    // overlap test reports with the button's key.
    return expected.value(bitmap);
}

// Joined to the buttons of each screen whose commandBar is set, so the screens' own lists must
// leave these five out; a button listed twice would be found to overlap itself.
const std::vector<Button> kBar = {{"IDB_MENU_CHIUDI", 133},
                                  {"IDB_MENU_STAMPA", 135},
                                  {"IDB_MENU_LEGENDA", 134},
                                  {"IDB_MENU_HOME", 132},
                                  {"IDB_MENU_HELP", 277}};
// Each bar button's label ends 5 pixels before it and starts this far to its left.
const QMap<QString, int> kBarLabelLeft = {{"IDB_MENU_CHIUDI", 60},
                                          {"IDB_MENU_STAMPA", 78},
                                          {"IDB_MENU_LEGENDA", 95},
                                          {"IDB_MENU_HOME", 116},
                                          {"IDB_MENU_HELP", 110}};
const std::vector<Control> kBarTexts = {{"web link", R(680, 545, 840, 565)},
                                        {"footer", R(320, 578, 840, 610)},
                                        {"logo 1005", QRect(9, 563, 91, 27)},
                                        {"logo 1006", QRect(106, 557, 31, 40)}};
const std::vector<Button> kCartButtons = {{"IDB_MENU_CARRELLO", 257}, {"IDB_AGGIUNGI_CARRELLO", 258}};
const std::vector<Control> kCartCaptions = {{"open-cart caption", R(240, 541, 345, 560)},
                                            {"add-to-cart caption", R(390, 541, 530, 560)}};
// The sort buttons differ in size, 40 x 24 for the first and 24 x 24 for the other three where no
// artwork is found.
const std::vector<Button> kPartSortButtons = {{"IDB_ICONA_MODELLO_1", 249},
                                              {"IDB_ICONA_ANNO_1", 246},
                                              {"IDB_ICONA_FUNZIONE_1", 247},
                                              {"IDB_ICONA_NOTE_1", 248}};

// Copies the parts one after the other into a new list, keeping their order. The caller names T,
// because nested braces have no type from which it could be deduced.
template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> all;
    for (const std::vector<T>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The four arrows keep their columns on the screens that use them and move in height alone: y is
// 144 for belts by code, 141 for belts by dimension and 143 for components and kits.
// SortIndicators(144) puts the first one over x 387 to 408 and y 144 to 164.
std::vector<Control> SortIndicators(int y) {
    return {{"sort arrow 1016", QRect(387, y, 22, 21)},
            {"sort arrow 1018", QRect(531, y, 22, 21)},
            {"sort arrow 1034", QRect(645, y, 22, 21)},
            {"sort arrow 1036", QRect(753, y, 22, 21)}};
}

// Builds the table from lists that are reused, so a change to a shared list such as codeLists
// changes several screens at once. Where a control is listed at more than one place, a button has
// to keep clear of each. Controls may overlap one another, as they are not compared among
// themselves.
std::vector<Screen> Screens() {
    const std::vector<Control> menu = Join<Control>({kBarTexts, {{"title", R(500, 20, 840, 150)}}});
    // These eleven buttons show in each state of the main menu; the entries below add those of the
    // open row.
    const std::vector<Button> menuButtons = {{"IDB_MENU_CINGHIE", 141}, {"IDB_MENU_COMPONENTI", 142},
                                             {"IDB_MENU_KIT", 314},     {"IDB_MENU_MINIKIT", 323},
                                             {"IDB_MENU_KITPUMP", 320}, {"IDB_AUTOMOBILI_TR", 155},
                                             {"IDB_AUTOBUS_TR", 157},   {"IDB_VEICOLI_COMMERCIALI_TR", 159},
                                             {"IDB_TRATTORI_TR", 161},  {"IDB_TIR_TR", 163},
                                             {"IDB_SCOOTER", 304}};
    // Covers the vehicle screens with and without a country list. The maker caption and list then
    // stand in two places, such as 552 to 700 and 650 to 800 for the caption, and a button must
    // avoid both.
    const std::vector<Control> vehicle = Join<Control>({kBarTexts,
                                                        kCartCaptions,
                                                        {{"title", R(350, 30, 550, 65)},
                                                         {"maker caption", R(552, 22, 700, 45)},
                                                         {"maker caption (no countries)", R(650, 22, 800, 45)},
                                                         {"country caption", R(696, 22, 800, 45)},
                                                         {"model value", R(90, 295, 350, 322)},
                                                         {"engine value", R(380, 295, 650, 322)},
                                                         {"year value", R(730, 302, 830, 340)},
                                                         {"code caption", R(240, 340, 310, 360)},
                                                         {"OE kit caption", R(758, 330, 778, 380)},
                                                         {"OE caption", R(307, 340, 368, 360)},
                                                         {"kit caption", R(648, 340, 720, 360)},
                                                         {"grid 1", R(164, 107, 839, 278)},
                                                         {"grid 2", R(10, 362, 840, 515)},
                                                         {"maker list", QRect(550, 39, 118, 22)},
                                                         {"country list", QRect(694, 39, 84, 22)},
                                                         {"maker list (no countries)", QRect(648, 39, 133, 22)},
                                                         {"vehicle picture", QRect(7, 289, 103, 47)},
                                                         {"sort arrow 1016", QRect(264, 86, 21, 17)},
                                                         {"sort arrow 1017", QRect(475, 86, 22, 21)},
                                                         {"sort arrow 1018", QRect(690, 86, 28, 26)}}});
    // Used by belts by code, components and kits; belts by dimension has lists of its own. The
    // code list's caption appears at two places, and the second covers part of the maker list,
    // which the test does not compare with it.
    const std::vector<Control> codeLists = {{"maker list caption", R(535, 21, 673, 43)},
                                            {"code list caption", R(535, 50, 673, 73)},
                                            {"code list caption", R(680, 26, 770, 48)},
                                            {"maker list", QRect(679, 16, 145, 22)},
                                            {"code list", QRect(679, 47, 145, 22)},
                                            {"OE caption", R(760, 96, 790, 116)}};
    const std::vector<Control> partValues = Join<Control>({codeLists,
                                                           {{"code caption", R(165, 98, 218, 115)},
                                                            {"code value", R(220, 96, 360, 115)},
                                                            {"profile value", R(348, 96, 470, 115)},
                                                            {"size value", R(470, 96, 582, 115)},
                                                            {"barcode value", R(620, 96, 770, 115)}}});
    // Differs from the kit list in the barcode, which begins at 470 and not at 620, and in the
    // drawing caption, whose rectangle shares x 660 to 700 with it.
    const std::vector<Control> componentValues = Join<Control>({codeLists,
                                                                {{"code caption", R(150, 98, 248, 115)},
                                                                 {"code value", R(250, 96, 360, 115)},
                                                                 {"barcode value", R(470, 96, 700, 115)},
                                                                 {"drawing caption", R(660, 96, 730, 110)}}});
    const std::vector<Control> kitValues = Join<Control>({codeLists,
                                                          {{"code caption", R(150, 98, 248, 115)},
                                                           {"code value", R(250, 96, 360, 115)},
                                                           {"barcode value", R(620, 96, 790, 115)}}});
    const std::vector<Control> belts = Join<Control>({kBarTexts,
                                                      kCartCaptions,
                                                      partValues,
                                                      SortIndicators(144),
                                                      {{"title", R(480, 29, 620, 65)},
                                                       {"radio caption 1", R(360, 15, 520, 28)},
                                                       {"radio caption 2", R(360, 34, 520, 50)},
                                                       {"radio caption 3", R(360, 52, 580, 69)},
                                                       {"radio 1040", QRect(336, 17, 16, 13)},
                                                       {"radio 1035", QRect(336, 35, 16, 16)},
                                                       {"radio 1031", QRect(336, 53, 16, 14)},
                                                       {"profile symbol", QRect(301, 94, 39, 24)},
                                                       {"size symbol", QRect(421, 92, 39, 24)},
                                                       {"applications grid", R(161, 164, 836, 522)}}});
    // This screen has two dimension lists, a code list and a profile list in place of codeLists,
    // and so spells out its values itself.
    const std::vector<Control> dimension = Join<Control>({kBarTexts,
                                                          kCartCaptions,
                                                          SortIndicators(141),
                                                          {{"title", R(455, 20, 565, 85)},
                                                           {"first caption", R(545, 21, 600, 70)},
                                                           {"second caption", R(520, 50, 600, 90)},
                                                           {"radio caption 1", R(360, 17, 455, 40)},
                                                           {"radio caption 2", R(360, 35, 455, 52)},
                                                           {"radio caption 3", R(360, 54, 550, 69)},
                                                           {"profile caption", R(749, 21, 850, 45)},
                                                           {"code caption", R(165, 98, 218, 115)},
                                                           {"code value", R(220, 96, 360, 115)},
                                                           {"barcode value", R(620, 96, 790, 115)},
                                                           {"profile value", R(348, 96, 450, 115)},
                                                           {"size value", R(470, 96, 582, 115)},
                                                           {"code list caption", R(666, 21, 740, 45)},
                                                           {"OE caption", R(760, 96, 790, 116)},
                                                           {"first dimension", QRect(606, 17, 52, 22)},
                                                           {"second dimension", QRect(606, 45, 52, 22)},
                                                           {"codes", QRect(663, 45, 79, 22)},
                                                           {"profiles", QRect(747, 45, 85, 22)},
                                                           {"radio 1040", QRect(337, 19, 16, 13)},
                                                           {"radio 1035", QRect(337, 35, 16, 16)},
                                                           {"radio 1031", QRect(337, 53, 16, 16)},
                                                           {"applications grid", R(161, 164, 836, 522)}}});
    const std::vector<Control> components = Join<Control>(
        {kBarTexts,
         kCartCaptions,
         componentValues,
         SortIndicators(143),
         {{"title", R(420, 29, 600, 65)}, {"applications grid", R(161, 164, 836, 522)}}});
    // Serves both kit screens, so the water pump's thumbnail also binds the plain one, though the
    // pump's zoom button is joined to the second alone. Thumbnail 1 covers x 10 to 179 and
    // thumbnail 2 starts at 190, a gap too narrow for a zoom button of 30 pixels, which has to
    // stand above or below the row.
    const std::vector<Control> kits = Join<Control>(
        {kBarTexts,
         kCartCaptions,
         kitValues,
         SortIndicators(143),
         {{"title", R(480, 29, 660, 85)},
          {"radio caption 1", R(360, 24, 560, 45)},
          {"radio caption 2", R(360, 44, 560, 70)},
          {"radio 1048", QRect(336, 26, 16, 13)},
          {"radio 1049", QRect(336, 43, 16, 16)},
          {"applications grid", R(162, 164, 837, 336)},
          {"composition grid", R(8, 385, 690, 406)},
          {"belts grid", R(700, 385, 838, 425)},
          // The thumbnails are files of the catalogue shown at their own size, at most 170 x 96.
          {"thumbnail 1", QRect(10, 407, 170, 96)},
          {"thumbnail 2", QRect(190, 407, 170, 96)},
          {"thumbnail 3", QRect(372, 407, 170, 96)},
          {"thumbnail 4", QRect(555, 407, 140, 96)},
          {"water pump thumbnail", QRect(706, 427, 130, 76)}}});
    const std::vector<Button> zooms = {{"IDB_ZOOM_PULEGGIA1", 225},
                                       {"IDB_ZOOM_PULEGGIA2", 226},
                                       {"IDB_ZOOM_PULEGGIA3", 227},
                                       {"IDB_ZOOM_PULEGGIA4", 301}};
    const std::vector<Button> crossRef = {{"IDB_NO_CORRISPONDENZE", 212}};

    // The main menu comes six times, once with no row open and once for each kind of row. Buttons
    // of different rows may therefore share a place, since buttons are compared within one entry.
    // The client size binds the buttons and not the controls: in the cart window the total value
    // reaches to x 400 although the client is 375 wide. The language screen lists no controls, so
    // its flags are checked against each other and the window's edges alone.
    std::vector<Screen> screens = {
        {"main menu, no row open", {850, 605}, true, menuButtons, menu},
        {"main menu, belt row",
         {850, 605},
         true,
         Join<Button>({menuButtons,
                       {{"IDB_CODIFICA_CINGHIE", 195},
                        {"IDB_DIMENSIONE_CINGHIE", 197},
                        {"IDB_CORRISPONDENZE_CINGHIE", 261},
                        {"IDB_EAN_CINGHIE", 262}}}),
         menu},
        {"main menu, component row",
         {850, 605},
         true,
         Join<Button>(
             {menuButtons,
              {{"IDB_CODIFICA_COMPONENTI", 214}, {"IDB_CORRISPONDENZE_COMPONENTI", 263}, {"IDB_EAN_COMPONENTI", 215}}}),
         menu},
        {"main menu, kit row",
         {850, 605},
         true,
         Join<Button>(
             {menuButtons, {{"IDB_CODIFICA_KIT", 265}, {"IDB_CORRISPONDENZE_KIT", 266}, {"IDB_EAN_KIT", 267}}}),
         menu},
        {"main menu, mini-kit row",
         {850, 605},
         true,
         Join<Button>({menuButtons,
                       {{"IDB_CODIFICA_MINIKIT", 326}, {"IDB_CORRISPONDENZE_MINIKIT", 327}, {"IDB_EAN_MINIKIT", 328}}}),
         menu},
        {"main menu, kit-with-pump row",
         {850, 605},
         true,
         Join<Button>({menuButtons,
                       {{"IDB_CODIFICA_KITPUMP", 312}, {"IDB_CORRISPONDENZE_KITPUMP", 311}, {"IDB_EAN_KITPUMP", 317}}}),
         menu},
        {"language screen",
         {850, 605},
         false,
         {{"IDB_FRANCESE", 289},
          {"IDB_INGLESE", 285},
          {"IDB_ITALIANO", 291},
          {"IDB_POLACCO", 293},
          {"IDB_PORTOGHESE", 295},
          {"IDB_RUSSO", 283},
          {"IDB_SPAGNOLO", 287},
          {"IDB_TEDESCO", 297}},
         {}},
        {"cart window",
         {375, 419},
         false,
         {{"IDB_MENU_STAMPA_CARRELLO", 269},
          {"IDB_ELIMINA_CARRELLO", 259},
          {"IDB_CHIUDI_CARRELLO", 272},
          {"IDB_MENU_OPEN_CARRELLO", 298}},
         {{"title", R(10, 10, 200, 30)},
          {"total caption", R(50, 390, 280, 420)},
          {"total value", R(295, 390, 400, 420)},
          {"code caption", R(10, 45, 150, 65)},
          {"quantity caption", R(292, 45, 440, 65)},
          {"grid", R(0, 65, 376, 380)}}},
        {"quantity dialog",
         {216, 138},
         false,
         {{"IDB_OK", 271}, {"IDB_CANCEL", 270}},
         {{"quantity caption", R(1, 65, 100, 100)}, {"message", R(11, 6, 200, 90)}}},
        {"user-data dialog",
         {365, 235},
         false,
         {{"IDB_INSERIMENTO_DATI_OK", 271}, {"IDB_INSERIMENTO_DATI_CANCEL", 270}},
         {{"name caption", R(5, 33, 170, 55)},
          {"address caption", R(5, 68, 200, 80)},
          {"postcode caption", R(5, 108, 200, 130)},
          {"VAT caption", R(5, 146, 200, 175)}}},
        {"vehicle screens",
         {850, 605},
         true,
         Join<Button>({kCartButtons, {{"IDB_ICONA_MODELLO", 256}, {"IDB_ICONA_MOTORE", 245}, {"IDB_ICONA_ANNO", 246}}}),
         vehicle},
        {"belts by code", {850, 605}, true, Join<Button>({kCartButtons, kPartSortButtons, crossRef}), belts},
        {"belts by dimension", {850, 605}, true, Join<Button>({kCartButtons, kPartSortButtons, crossRef}), dimension},
        {"components",
         {850, 605},
         true,
         Join<Button>({kCartButtons, kPartSortButtons, crossRef, {{"IDB_NO_DISEGNO", 264}}}),
         components},
        {"kits", {850, 605}, true, Join<Button>({kCartButtons, kPartSortButtons, crossRef, zooms}), kits},
        {"kits with water pump and mini kits",
         {850, 605},
         true,
         Join<Button>({kCartButtons, kPartSortButtons, crossRef, zooms, {{"IDB_ZOOM_POMPA", 319}}}),
         kits},
    };
    return screens;
}

class SampleLayoutTest : public FrameworkTest {
protected:
    SampleLayoutTest() {
        QFile file(TestFiles::SourcePath("resources/layout/config.ini"));
        // Opened without text mode, which would turn CR LF into LF on reading. ASSERT_TRUE cannot
        // stand in a constructor, so if the file does not open, the tests go on with no bytes and
        // fail on the keys.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        m_bytes = file.readAll();
        m_layout.SetText(m_bytes);
    }

    // A missing key gives a null rectangle, which the caller has to reject. With IDB_MENU_HOME at
    // 121 14 and a size of 26 x 26, the button covers x 121 to 146 and y 14 to 39.
    QRect Placed(const Button& button) const {
        const std::optional<QPoint> at = m_layout.Find(button.key);
        return at ? QRect(*at, ButtonSize(button.bitmap)) : QRect();
    }

    // Kept beside the parsed layout because the line ends are checked on the raw bytes.
    QByteArray m_bytes;
    CLayoutFile m_layout;
};

// A new button needs its key both here and in the file, as the number of lines is compared with
// the number of keys.
TEST_F(SampleLayoutTest, HoldsEveryKeyOfTheProgramWithCrLfLineEnds) {
    const char* const keys[] = {"IDB_MENU_CHIUDI",
                                "IDB_MENU_STAMPA",
                                "IDB_MENU_LEGENDA",
                                "IDB_MENU_HOME",
                                "IDB_MENU_HELP",
                                "IDB_MENU_CINGHIE",
                                "IDB_MENU_COMPONENTI",
                                "IDB_MENU_KIT",
                                "IDB_MENU_MINIKIT",
                                "IDB_MENU_KITPUMP",
                                "IDB_AUTOMOBILI_TR",
                                "IDB_AUTOBUS_TR",
                                "IDB_VEICOLI_COMMERCIALI_TR",
                                "IDB_TRATTORI_TR",
                                "IDB_TIR_TR",
                                "IDB_SCOOTER",
                                "IDB_CODIFICA_CINGHIE",
                                "IDB_DIMENSIONE_CINGHIE",
                                "IDB_CORRISPONDENZE_CINGHIE",
                                "IDB_EAN_CINGHIE",
                                "IDB_CODIFICA_COMPONENTI",
                                "IDB_CORRISPONDENZE_COMPONENTI",
                                "IDB_EAN_COMPONENTI",
                                "IDB_CODIFICA_KIT",
                                "IDB_CORRISPONDENZE_KIT",
                                "IDB_EAN_KIT",
                                "IDB_CODIFICA_MINIKIT",
                                "IDB_CORRISPONDENZE_MINIKIT",
                                "IDB_EAN_MINIKIT",
                                "IDB_CODIFICA_KITPUMP",
                                "IDB_CORRISPONDENZE_KITPUMP",
                                "IDB_EAN_KITPUMP",
                                "IDB_FRANCESE",
                                "IDB_INGLESE",
                                "IDB_ITALIANO",
                                "IDB_POLACCO",
                                "IDB_PORTOGHESE",
                                "IDB_RUSSO",
                                "IDB_SPAGNOLO",
                                "IDB_TEDESCO",
                                "IDB_MENU_STAMPA_CARRELLO",
                                "IDB_ELIMINA_CARRELLO",
                                "IDB_CHIUDI_CARRELLO",
                                "IDB_MENU_OPEN_CARRELLO",
                                "IDB_INSERIMENTO_DATI_OK",
                                "IDB_INSERIMENTO_DATI_CANCEL",
                                "IDB_OK",
                                "IDB_CANCEL",
                                "IDB_ICONA_MODELLO",
                                "IDB_ICONA_MOTORE",
                                "IDB_ICONA_ANNO",
                                "IDB_MENU_CARRELLO",
                                "IDB_AGGIUNGI_CARRELLO",
                                "IDB_ICONA_MODELLO_1",
                                "IDB_ICONA_ANNO_1",
                                "IDB_ICONA_FUNZIONE_1",
                                "IDB_ICONA_NOTE_1",
                                "IDB_NO_CORRISPONDENZE",
                                "IDB_NO_DISEGNO",
                                "IDB_ZOOM_PULEGGIA1",
                                "IDB_ZOOM_PULEGGIA2",
                                "IDB_ZOOM_PULEGGIA3",
                                "IDB_ZOOM_PULEGGIA4",
                                "IDB_ZOOM_POMPA"};
    for (const char* key : keys) EXPECT_TRUE(m_layout.Find(key).has_value()) << key;
    // Every line ends in CR LF; a lone LF or CR would mean the file was converted.
    EXPECT_TRUE(m_bytes.endsWith("\r\n"));
    // As many LF as CR LF means that no LF stands alone; the next line says the same for CR.
    EXPECT_EQ(m_bytes.count("\n"), m_bytes.count("\r\n"));
    EXPECT_EQ(m_bytes.count("\r"), m_bytes.count("\r\n"));
    // One line for each of the 64 keys. As each key is looked up above, an extra line, be it
    // blank, repeated or unknown, shows up here as a count of 65.
    EXPECT_EQ(m_bytes.count("\r\n"), static_cast<int>(std::size(keys)));
}

TEST_F(SampleLayoutTest, NoPlacedButtonOrBarLabelHidesAnotherControl) {
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        std::vector<Control> placed;
        std::vector<Button> buttons = screen.buttons;
        if (screen.commandBar) buttons.insert(buttons.end(), kBar.begin(), kBar.end());
        for (const Button& button : buttons) {
            const QRect rect = Placed(button);
            // Has to come before the overlap checks: a null rectangle intersects nothing, so a
            // button missing from the file would pass them all. The assert ends the whole test,
            // and the screens after this one are not checked.
            ASSERT_FALSE(rect.isEmpty()) << button.key;
            // The button has to lie inside with all its pixels: a 32 x 32 button in an 850 x 605
            // window can start at x 818 and y 573 at most.
            EXPECT_TRUE(QRect(QPoint(0, 0), screen.client).contains(rect)) << button.key << " leaves the window";
            placed.push_back({button.key, rect});
            // The label moves with its button and takes part in the checks below. For
            // IDB_MENU_HOME at 121 14 it goes from 121 - 116 = 5 to 121 - 5 = 116, and from y 18
            // to 44. A label is not checked against the window's edges.
            if (kBarLabelLeft.contains(button.key)) {
                const int x = rect.left();
                const int y = rect.top();
                placed.push_back({"label of a bar button", R(x - kBarLabelLeft[button.key], y + 4, x - 5, y + 30)});
            }
        }
        // Placed buttons and labels are compared pairwise, each pair once, as j starts after i.
        // The plain kit screen has 16 buttons and 5 labels, which makes 21 * 20 / 2 = 210 pairs.
        // Rectangles that touch without sharing a pixel pass.
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i].rect.intersects(placed[j].rect)) << placed[i].name << " and " << placed[j].name;
            for (const Control& other : screen.controls)
                EXPECT_FALSE(placed[i].rect.intersects(other.rect)) << placed[i].name << " and " << other.name;
        }
    }
}

}  // namespace
