/*
 * Checks the sample catalogue's artwork: that the picture files on disk match the parts and the
 * database, that the renderer gives repeatable and distinct drawings, and that the catalogue size
 * decides which pictures are listed. The first two tests read files of the generated catalogue,
 * found through an environment variable, while the last two work in memory and need no files.
 * Parts come from a small catalogue built once and shared, so its order has to agree with the one
 * used when the files were drawn.
 */
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <set>

#include "CatalogueRows.h"
#include "DetailsTest.h"
#include "PictureList.h"
#include "SampleCatalogue.h"
#include "SampleCatalogueBuilder.h"
#include "TechnicalDrawing.h"

namespace {

QString Catalogue(const QString& relative) {
    // If the variable is not set, the path starts at the root folder and the file checks fail.
    return qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE") + QLatin1Char('/') + relative;
}

const SampleCatalogue& SmallCatalogue() {
    // Built on first use and kept for the rest of the run, so the tests share one instance and may
    // only read it.
    static const SampleCatalogue catalogue = SampleCatalogueBuilder(CatalogueSize::Small).build();
    return catalogue;
}

// Share of the pixels that are not white: a drawing, not an empty sheet nor a filled block.
double Inked(const QImage& image) {
    // Lightness runs from 0 to 255; shades from 235 up count as paper, so faint off-white noise is
    // not taken for ink. For an image that failed to load the share is 0.0 / 0, not a number,
    // which fails the limits on both sides.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 235) ++inked;
    return static_cast<double>(inked) / (image.width() * image.height());
}

class PicturesTest : public DetailsTest {};

TEST_F(PicturesTest, EveryFlaggedComponentHasItsDrawingButAFewAndNoOtherComponentHasOne) {
    int flagged = 0;
    int without = 0;
    for (const SampleCatalogue::Part& part : SmallCatalogue().parts) {
        if (part.type != SampleCatalogue::PartType::CO) continue;
        const QString code = QString::fromStdString(part.code);
        SCOPED_TRACE(code.toStdString());
        // A drawing named apart from its code is always there, under that name, and not counted.
        const bool named = !part.drawingFile.empty();
        const QString file = Catalogue(QStringLiteral("Immagini Tenditori/") +
                                       (named ? QString::fromStdString(part.drawingFile) : code + ".jpg"));
        // Whether a drawing is left out depends on the part's position among the flagged, unnamed
        // parts seen so far, starting at 0. A part with no flag must have no file.
        const bool expected = part.drawing && (named || !PictureList::leftWithoutDrawing(flagged));
        if (part.drawing && !expected) ++without;
        // Counted after the test above, so the first such part is asked about with 0. Moving this
        // line up, or counting named parts as well, would shift each later answer by one.
        if (part.drawing && !named) ++flagged;
        ASSERT_EQ(QFileInfo::exists(file), expected);
        if (!expected) continue;
        const QImage image(file);
        EXPECT_EQ(image.size(), PictureList::componentDrawingSize());
        const double inked = Inked(image);
        EXPECT_GT(inked, 0.08);
        EXPECT_LT(inked, 0.6);
    }
    // These totals guard against a loop that passes because it met too few parts, or none left
    // without a drawing.
    EXPECT_GT(flagged, 10);
    EXPECT_GT(without, 0);
    // The rows of the database agree with the parts they come from.
    EXPECT_GT(CatalogueRows::Value(QStringLiteral("SELECT COUNT(*) FROM Componente WHERE Disegno <> '0'")).toInt(), 0);
}

TEST_F(PicturesTest, EveryPictureNameOfTheKitTablesHasItsPictureAndAThumbnailThatFitsTheScreens) {
    struct Source {
        const char* sql;
        QSize thumbnailBox;
    };
    // UNION and DISTINCT give each name once per source. A name found in both sources is checked
    // against both boxes and counted twice.
    const Source sources[] = {
        {"SELECT Image FROM [Componente Kit] UNION SELECT [Image a] FROM [Componente Kit] UNION "
         "SELECT [Image b] FROM [Componente Kit] UNION SELECT [Image c] FROM [Componente Kit]",
         PictureList::kitThumbnailBox()},
        {"SELECT DISTINCT WPPMP FROM WaterPmp", PictureList::pumpThumbnailBox()},
    };
    // The boxes themselves must fit the room on the screens; the thumbnails are then measured
    // against the boxes.
    ASSERT_LE(PictureList::kitThumbnailBox().width(), 170);
    ASSERT_LE(PictureList::kitThumbnailBox().height(), 96);
    ASSERT_LE(PictureList::pumpThumbnailBox().width(), 130);
    ASSERT_LE(PictureList::pumpThumbnailBox().height(), 76);
    int pictures = 0;
    for (const Source& source : sources) {
        for (const QString& name : CatalogueRows::Column(QString::fromLatin1(source.sql))) {
            // In these columns 0 stands for no picture.
            if (name == QLatin1String("0") || name.isEmpty()) continue;
            SCOPED_TRACE(name.toStdString());
            ++pictures;
            const QImage picture(Catalogue(QStringLiteral("Immagini Kit/immagine kit ") + name + ".jpg"));
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), PictureList::kitPictureSize());
            // The reader gets format and size without the pixels being needed. The format is
            // checked because a file's extension does not prove its contents.
            QImageReader thumbnail(Catalogue(QStringLiteral("Immagini Kit/Thumbs/immagine kit ") + name + ".bmp"));
            EXPECT_EQ(thumbnail.format(), QByteArray("bmp"));
            const QSize size = thumbnail.size();
            // An unreadable file gives a size of -1 x -1, which would pass both upper limits
            // below.
            EXPECT_TRUE(size.isValid());
            EXPECT_LE(size.width(), source.thumbnailBox.width());
            EXPECT_LE(size.height(), source.thumbnailBox.height());
            // It uses its slot: no side falls short by more than the proportions demand.
            EXPECT_TRUE(size.width() >= source.thumbnailBox.width() - 2 ||
                        size.height() >= source.thumbnailBox.height() - 2);
        }
    }
    EXPECT_GT(pictures, 100);
    EXPECT_FALSE(QFileInfo::exists(Catalogue(QStringLiteral("Immagini Kit/immagine kit 0.jpg"))));
}

TEST_F(PicturesTest, DrawingsAreDeterministicAndEachPartLooksLikeItself) {
    using Kind = DrawingSubject::Kind;
    const DrawingSubject kit{Kind::Kit,
                             "KZT01100",
                             {{Kind::TimingBelt, "123RP25"}, {Kind::Tensioner, "ZT10100"}, {Kind::Idler, "ZI20100"}}};
    // The two tensioners differ in nothing but their code, so the code alone must change the
    // drawing.
    const DrawingSubject subjects[] = {
        {Kind::Tensioner, "ZT10100", {}},  {Kind::Tensioner, "ZT10101", {}},
        {Kind::Idler, "ZI20100", {}},      {Kind::AutoTensioner, "ZA30100", {}},
        {Kind::Damper, "ZD40100", {}},     {Kind::WaterPump, "ZW50100", {}},
        {Kind::TimingBelt, "123RP25", {}}, {Kind::RibbedBelt, "6PK1200", {}},
        {Kind::RawBelt, "13RX1050", {}},   kit,
    };
    std::set<QByteArray> distinct;
    for (const DrawingSubject& subject : subjects) {
        SCOPED_TRACE(subject.code);
        for (bool kitPicture : {false, true}) {
            const QSize size = kitPicture ? PictureList::kitPictureSize() : PictureList::componentDrawingSize();
            const QImage first = TechnicalDrawing::render(subject, kitPicture, size);
            // A second rendering must match pixel for pixel; a random or leftover state in the
            // renderer would show here.
            EXPECT_EQ(first, TechnicalDrawing::render(subject, kitPicture, size));
            const double inked = Inked(first);
            EXPECT_GT(inked, 0.05);
            EXPECT_LT(inked, 0.75);
            // QByteArray copies the pixels, so the set stays valid after the image is gone.
            distinct.insert(QByteArray(reinterpret_cast<const char*>(first.constBits()), first.sizeInBytes()));
        }
        // At thumbnail size the lines must not fade away, so only the lower limit is tested.
        const QImage thumbnail = TechnicalDrawing::render(subject, true, QSize(169, 96));
        EXPECT_GT(Inked(thumbnail), 0.05);
    }
    // Ten subjects in two sizes must give 20 different pictures; a single pair that looked alike
    // would leave 19.
    EXPECT_EQ(distinct.size(), 2 * std::size(subjects));
}

// The large sizes draw no component drawings and the pictures of a few kits only, so that their
// set-up stays quick; the small size draws every picture it names.
TEST_F(PicturesTest, TheLargeSizesDrawOnlyAFewKitsPictures) {
    for (const CatalogueSize size : {CatalogueSize::Full, CatalogueSize::Double}) {
        // The parts are the same for each size, so a difference in the list comes from the size
        // argument alone.
        const std::vector<PictureList::Entry> entries = PictureList::of(SmallCatalogue(), size);
        EXPECT_FALSE(entries.empty());
        // The limit is eight entries for each benchmarked kit; fewer are fine, as a kit need not
        // fill all four picture columns.
        EXPECT_LE(entries.size(), size_t{2} * 4 * PictureList::kBenchmarkedKits);
        for (const PictureList::Entry& entry : entries) EXPECT_TRUE(entry.kitPicture) << entry.path.toStdString();
    }
    const std::vector<PictureList::Entry> small = PictureList::of(SmallCatalogue(), CatalogueSize::Small);
    // The small size must exceed the very limit that the large ones keep to, and must include at
    // least one component drawing.
    EXPECT_GT(small.size(), size_t{2} * 4 * PictureList::kBenchmarkedKits);
    EXPECT_TRUE(std::any_of(small.begin(), small.end(), [](const PictureList::Entry& e) { return !e.kitPicture; }));
}

}  // namespace
