// The program's pictures as the screens expect them: every id at its size, with its transparent
// colour where the button treats one colour as transparent, and consistent with the panels that
// the small pictures are drawn on.

#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr QRgb kOpaque = 0x01000000u;  // no transparent colour: a picture drawn as it is
constexpr QRgb kWhite = 0xFFFFFFu, kRed = 0xFF0000u, kGreen = 0x00FF00u, kMagenta = 0xFF00FFu, kYellow = 0xFFFF00u,
               kFlagBlue = 0x3A4A86u;  // RGB of COLORREF 0x864A3A
// A colour this close to the key shows as a fringe round a keyed picture.
constexpr double kNearKey = 24.0;

struct Picture {
    int id;
    int width, height;
    QRgb key;
    int cells;  // an image list: cut into this many images side by side
};

const std::vector<Picture> kPictures = {
    // command bar
    {133, 26, 26, kWhite, 1},
    {135, 26, 26, kWhite, 1},
    {134, 26, 26, kWhite, 1},
    {132, 26, 26, kWhite, 1},
    {277, 28, 29, kWhite, 1},
    // main menu: background, footer logos, category tiles (normal and pointer-over), search modes
    {172, 850, 605, kOpaque, 1},
    {139, 91, 27, kOpaque, 1},
    {140, 31, 40, kOpaque, 1},
    {192, 122, 92, kWhite, 1},
    {141, 122, 92, kWhite, 1},
    {193, 122, 92, kWhite, 1},
    {142, 122, 92, kWhite, 1},
    {315, 122, 92, kWhite, 1},
    {314, 122, 92, kWhite, 1},
    {324, 122, 92, kWhite, 1},
    {323, 122, 92, kWhite, 1},
    {321, 122, 92, kWhite, 1},
    {320, 122, 92, kWhite, 1},
    {171, 100, 92, kGreen, 1},
    {155, 100, 92, kGreen, 1},
    {168, 100, 92, kGreen, 1},
    {157, 100, 92, kGreen, 1},
    {166, 100, 92, kMagenta, 1},
    {159, 100, 92, kMagenta, 1},
    {170, 100, 92, kGreen, 1},
    {161, 100, 92, kGreen, 1},
    {169, 100, 92, kGreen, 1},
    {163, 100, 92, kGreen, 1},
    {313, 100, 92, kGreen, 1},
    {304, 100, 92, kGreen, 1},
    {195, 156, 40, kRed, 1},
    {197, 156, 40, kRed, 1},
    {261, 156, 40, kRed, 1},
    {262, 156, 40, kRed, 1},
    {214, 156, 40, kRed, 1},
    {263, 156, 40, kRed, 1},
    {215, 156, 40, kRed, 1},
    {265, 156, 40, kRed, 1},
    {266, 156, 40, kRed, 1},
    {267, 156, 40, kRed, 1},
    {326, 156, 40, kRed, 1},
    {327, 156, 40, kRed, 1},
    {328, 156, 40, kRed, 1},
    {312, 156, 40, kRed, 1},
    {311, 156, 40, kRed, 1},
    {317, 156, 40, kRed, 1},
    // language screen: background and the sixteen flags (23 high, 69 to 119 wide)
    {350, 850, 605, kOpaque, 1},
    {288, 100, 23, kFlagBlue, 1},
    {289, 100, 23, kFlagBlue, 1},
    {284, 95, 23, kFlagBlue, 1},
    {285, 95, 23, kFlagBlue, 1},
    {290, 93, 23, kFlagBlue, 1},
    {291, 93, 23, kFlagBlue, 1},
    {292, 86, 23, kFlagBlue, 1},
    {293, 86, 23, kFlagBlue, 1},
    {294, 111, 23, kFlagBlue, 1},
    {295, 111, 23, kFlagBlue, 1},
    {296, 100, 23, kFlagBlue, 1},
    {283, 100, 23, kFlagBlue, 1},
    {286, 98, 23, kFlagBlue, 1},
    {287, 98, 23, kFlagBlue, 1},
    {281, 97, 23, kFlagBlue, 1},
    {297, 97, 23, kFlagBlue, 1},
    // vehicle screens
    {130, 850, 605, kOpaque, 1},
    {145, 527, 67, kOpaque, 1},
    {146, 685, 214, kOpaque, 1},
    {153, 840, 246, kOpaque, 1},
    {204, 24, 24, kOpaque, 1},
    {205, 23, 21, kOpaque, 1},
    {239, 37, 18, kOpaque, 1},
    {276, 39, 23, kOpaque, 1},
    {207, 37, 24, kOpaque, 1},
    {240, 28, 24, kOpaque, 1},
    {235, 103, 47, kOpaque, 1},
    {251, 103, 47, kOpaque, 1},
    {233, 103, 47, kOpaque, 1},
    {232, 103, 47, kOpaque, 1},
    {343, 103, 47, kOpaque, 1},
    {190, 15, 15, kOpaque, 1},
    {191, 14, 15, kOpaque, 1},
    {256, 40, 24, kWhite, 1},
    {254, 40, 24, kWhite, 1},
    {255, 40, 24, kWhite, 1},
    {252, 40, 24, kWhite, 1},
    {253, 40, 24, kWhite, 1},
    {344, 40, 24, kWhite, 1},
    {245, 32, 24, kWhite, 1},
    {246, 24, 24, kWhite, 1},
    {257, 32, 32, kWhite, 1},
    {258, 32, 32, kWhite, 1},
    {150, 198, 19, kWhite, 6},
    // belt, component and kit screens
    {274, 687, 41, kOpaque, 1},
    {199, 687, 41, kOpaque, 1},
    {275, 39, 24, kOpaque, 1},
    {273, 39, 24, kOpaque, 1},
    {211, 687, 396, kOpaque, 1},
    {237, 841, 186, kOpaque, 1},
    {213, 33, 19, kWhite, 1},
    {247, 24, 24, kWhite, 1},
    {248, 24, 24, kWhite, 1},
    {249, 40, 24, kWhite, 1},
    {209, 30, 30, kWhite, 1},
    {212, 30, 30, kWhite, 1},
    {260, 30, 30, kWhite, 1},
    {264, 30, 30, kWhite, 1},
    {225, 30, 30, kRed, 1},
    {226, 30, 30, kRed, 1},
    {227, 30, 30, kRed, 1},
    {301, 30, 30, kRed, 1},
    {319, 30, 30, kRed, 1},
    // cart window, quantity and user-data dialogs
    {269, 32, 32, kWhite, 1},
    {259, 32, 32, kWhite, 1},
    {272, 32, 32, kWhite, 1},
    {298, 32, 32, kYellow, 1},
    {271, 32, 32, kWhite, 1},
    {270, 32, 32, kWhite, 1},
    {402, 376, 65, kOpaque, 1},
    {403, 376, 40, kOpaque, 1},
    {404, 40, 32, kOpaque, 1},
    // legend and detail windows, printed page header
    {187, 540, 35, kOpaque, 1},
    {250, 480, 25, kWhite, 6},
    {401, 640, 40, kOpaque, 1},
    {300, 480, 140, kOpaque, 1},
    {299, 480, 120, kOpaque, 1},
};

// Normal picture and the one shown with the pointer over the button.
const std::pair<int, int> kPointerOverPairs[] = {
    {192, 141}, {193, 142}, {315, 314}, {324, 323}, {321, 320}, {171, 155}, {168, 157},
    {166, 159}, {170, 161}, {169, 163}, {313, 304}, {288, 289}, {284, 285}, {290, 291},
    {292, 293}, {294, 295}, {296, 283}, {286, 287}, {281, 297},
};

// A small opaque picture and the panel it stands on, at its place in the panel (client pixels
// of the picture minus those of the panel): its background must be the panel's colour there.
struct OnPanel {
    int picture, panel, x, y;
};
const OnPanel kOnPanels[] = {
    {275, 274, 142, 8},  {273, 274, 262, 6},                         // profile and size symbols, value strip
    {190, 146, 104, 8},  {191, 146, 104, 8},   {190, 211, 228, 10},  // sort arrows on the grid bands
    {204, 153, 51, 44},  {205, 153, 147, 42},  {239, 153, 332, 47},
    {276, 153, 413, 49}, {207, 153, 488, 45},  {240, 153, 780, 45},  // column symbols over the parts grid
    {139, 130, 9, 563},  {140, 130, 106, 557},                       // footer logos
    {404, 403, 330, 4},                                              // trolley on the cart window's band
};

QImage Bitmap(int id) {
    return QImage(QStringLiteral(":/bitmaps/%1.png").arg(id)).convertToFormat(QImage::Format_RGB32);
}

double Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return std::sqrt(double(dr * dr + dg * dg + db * db));
}

bool Same(QRgb a, QRgb b) { return (a & 0xFFFFFFu) == (b & 0xFFFFFFu); }

TEST(Artwork, EveryPictureTheScreensNeedExistsAtItsSize) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.id);
        const QImage image(QStringLiteral(":/bitmaps/%1.png").arg(p.id));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(p.width, p.height));
        // The button and picture controls draw every pixel: no alpha channel to lose.
        EXPECT_FALSE(image.hasAlphaChannel());
    }
}

TEST(Artwork, LanguageFlagsAreTwentyThreeHighAndSixtyNineToOneHundredNineteenWide) {
    for (int id : {281, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297}) {
        SCOPED_TRACE(id);
        const QImage image = Bitmap(id);
        EXPECT_EQ(image.height(), 23);
        EXPECT_GE(image.width(), 69);
        EXPECT_LE(image.width(), 119);
    }
}

TEST(Artwork, NoPictureIsBlankOrASingleColour) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.id);
        const QImage image = Bitmap(p.id);
        ASSERT_FALSE(image.isNull());
        QSet<QRgb> colours;
        long drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
                if (colours.size() < 16) colours.insert(c);
                if (p.key == kOpaque || c != p.key) ++drawn;
            }
        EXPECT_GE(colours.size(), 3);
        // A keyed picture shows more than a speck: at least a tenth of it is drawn.
        EXPECT_GE(drawn * 10, long(image.width()) * image.height());
    }
}

TEST(Artwork, KeyedPicturesHaveTheKeyInTheirCornersAndNoFringeNearIt) {
    for (const Picture& p : kPictures) {
        if (p.key == kOpaque) continue;
        SCOPED_TRACE(p.id);
        const QImage image = Bitmap(p.id);
        ASSERT_FALSE(image.isNull());
        const int cellWidth = image.width() / p.cells;
        for (int cell = 0; cell < p.cells; ++cell) {
            const int left = cell * cellWidth;
            const int right = left + cellWidth - 1;
            const int bottom = image.height() - 1;
            SCOPED_TRACE(cell);
            EXPECT_TRUE(Same(image.pixel(left, 0), p.key));
            EXPECT_TRUE(Same(image.pixel(right, 0), p.key));
            EXPECT_TRUE(Same(image.pixel(left, bottom), p.key));
            EXPECT_TRUE(Same(image.pixel(right, bottom), p.key));
        }
        int fringe = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (!Same(c, p.key) && Distance(c, p.key) <= kNearKey) ++fringe;
            }
        EXPECT_EQ(fringe, 0);
    }
}

TEST(Artwork, PointerOverPicturesAreClearlyDifferentFromNormalOnes) {
    for (const auto& [normal, over] : kPointerOverPairs) {
        SCOPED_TRACE(normal);
        const QImage a = Bitmap(normal);
        const QImage b = Bitmap(over);
        ASSERT_FALSE(a.isNull());
        ASSERT_FALSE(b.isNull());
        ASSERT_EQ(a.size(), b.size());
        long differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (Distance(a.pixel(x, y), b.pixel(x, y)) > 60) ++differing;
        EXPECT_GE(differing * 20, long(a.width()) * a.height());  // at least 5 % of the pixels
    }
}

TEST(Artwork, SmallPicturesHaveTheColourOfThePanelTheyStandOn) {
    for (const OnPanel& o : kOnPanels) {
        SCOPED_TRACE(o.picture);
        const QImage picture = Bitmap(o.picture);
        const QImage panel = Bitmap(o.panel);
        ASSERT_FALSE(picture.isNull());
        ASSERT_FALSE(panel.isNull());
        const int w = picture.width() - 1;
        const int h = picture.height() - 1;
        for (const QPoint& corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
            SCOPED_TRACE(corner.x() * 1000 + corner.y());
            EXPECT_LE(Distance(picture.pixel(corner), panel.pixel(corner + QPoint(o.x, o.y))), 3.0);
        }
    }
}

TEST(Artwork, VehiclePicturesContinueTheCornerOfThePartsPanel) {
    const QImage panel = Bitmap(153);
    ASSERT_FALSE(panel.isNull());
    for (int id : {235, 251, 233, 232, 343}) {
        SCOPED_TRACE(id);
        const QImage picture = Bitmap(id);
        ASSERT_FALSE(picture.isNull());
        // Its edges are the panel's own pixels; the vehicle sits inside.
        for (int x = 0; x < picture.width(); ++x) {
            EXPECT_TRUE(Same(picture.pixel(x, 0), panel.pixel(x, 0)));
            EXPECT_TRUE(Same(picture.pixel(x, picture.height() - 1), panel.pixel(x, picture.height() - 1)));
        }
    }
}

TEST(Artwork, TheHandCursorPointsWithItsHotSpot) {
    const QImage cursor(QStringLiteral(":/cursors/242.png"));
    ASSERT_FALSE(cursor.isNull());
    EXPECT_EQ(cursor.size(), QSize(32, 32));
    ASSERT_TRUE(cursor.hasAlphaChannel());
    const QImage argb = cursor.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(argb.pixel(31, 31)), 0);

    QFile file(QStringLiteral(":/cursors/hotspots.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    int id = 0;
    int x = -1;
    int y = -1;
    bool found = false;
    while (!in.atEnd()) {
        in >> id >> x >> y;
        if (id == 242) {
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found);
    ASSERT_TRUE(QRect(0, 0, 32, 32).contains(x, y));
    EXPECT_EQ(cursor.text("HotspotX").toInt(), x);
    EXPECT_EQ(cursor.text("HotspotY").toInt(), y);
    // The hot spot is the finger tip: the topmost drawn pixels of the hand lie right at it.
    int top = -1;
    int left = 32;
    int right = -1;
    for (int yy = 0; yy < 32 && top < 0; ++yy)
        for (int xx = 0; xx < 32; ++xx)
            if (qAlpha(argb.pixel(xx, yy)) > 128) {
                top = yy;
                left = std::min(left, xx);
                right = std::max(right, xx);
            }
    ASSERT_GE(top, 0);
    EXPECT_LE(std::abs(y - top), 2);
    EXPECT_GE(x, left - 1);
    EXPECT_LE(x, right + 1);
    EXPECT_GT(qAlpha(argb.pixel(x, y)), 128);
}

TEST(Artwork, TheApplicationIconIsARoundedTileAtEverySize) {
    for (const auto& [name, size] : {std::pair{"app", 256}, {"app-48", 48}, {"app-32", 32}, {"app-16", 16}}) {
        SCOPED_TRACE(name);
        const QImage icon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(argb.pixel(size / 2, size - size / 8)), 255);
    }
}

TEST(Artwork, TheBackdropFillsAScreenAndEndsInTheBackdropColour) {
    const QImage backdrop = QImage(QStringLiteral(":/backdrop/backdrop.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(backdrop.isNull());
    EXPECT_GE(backdrop.width(), 1024);
    EXPECT_GE(backdrop.height(), 768);
    // On a larger screen it is drawn centred over 0x937863: its edges must not show a seam.
    const QRgb slate = qRgb(0x63, 0x78, 0x93);
    for (int x = 0; x < backdrop.width(); x += 7) {
        EXPECT_LE(Distance(backdrop.pixel(x, 0), slate), 8.0) << x;
        EXPECT_LE(Distance(backdrop.pixel(x, backdrop.height() - 1), slate), 8.0) << x;
    }
    for (int y = 0; y < backdrop.height(); y += 7) {
        EXPECT_LE(Distance(backdrop.pixel(0, y), slate), 8.0) << y;
        EXPECT_LE(Distance(backdrop.pixel(backdrop.width() - 1, y), slate), 8.0) << y;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // image format plug-ins (JPEG)
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
