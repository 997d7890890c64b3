/*
 * Checks how CPicture loads pictures from disk, from memory and from the program's resources, and
 * how it draws them into a platform::PictureView. The input is built in code: HalvesImage paints
 * two colours and Encoded turns them into file bytes, while PngChunk and the two Claiming helpers
 * assemble headers whose sizes no pixels back up. The tests write such bytes to relative file
 * names, load them and look at the reported size, the emptiness and the drawn pixels. Failing
 * loads are tried on a picture that already holds an image, because a failure must empty it and
 * not keep the old one.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include "framework/CPicture.h"
#include "platform/PictureView.h"
#include "support/CatalogueRun.h"
#include "support/MenuTest.h"

namespace {

const QColor kRed(220, 0, 0);
const QColor kBlue(0, 0, 220);
const QColor kFill(0x63, 0x78, 0x93);
// A whole 1 x 1 GIF: Qt reads the format, the pictures of the program never use it.
const unsigned char kGifBytes[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xff, 0xff,
    0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b,
};
// The length is passed explicitly because the bytes contain zeros: read as a C string, the data
// would end at the eighth byte.
const QByteArray kGif(reinterpret_cast<const char*>(kGifBytes), sizeof kGifBytes);

// A picture whose left half is red and right half blue.
QImage HalvesImage(QSize size) {
    // The halves split at width / 2, rounded down: a 20 pixel wide image is red in columns 0 to 9,
    // one of 37 in columns 0 to 17, and one of 1 is blue throughout.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBlue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x) image.setPixelColor(x, y, kRed);
    return image;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save marks the test as failed but does not stop it, so the caller still gets
    // whatever bytes were written. The format has to be named, as a buffer has no file extension
    // to derive it from.
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// Computes the CRC-32 that PNG puts behind each chunk, one bit at a time.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast keeps a byte such as 0x89 from being sign-extended, which would also flip the
        // upper 24 bits of the sum.
        crc ^= quint8(byte);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in exactly when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray BigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Writes the low size bytes of value, lowest first: 54 in 4 bytes becomes 36 00 00 00 in hex. The
// size must not exceed 4, because a shift by 32 or more is undefined for a 32-bit value.
QByteArray LittleEndian(quint32 value, int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The length field counts the data alone, while the checksum covers type and data. A correct
// checksum matters here: with a wrong one a reader could reject the file before it looks at the
// claimed size.
QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
    const QByteArray body = type + data;
    return BigEndian32(quint32(data.size())) + body + BigEndian32(Crc32(body));
}

// A PNG whose header claims width x height true-colour pixels with alpha, followed by the start
// of its pixel data, so that a reader gets as far as making room for the pixels.
QByteArray PngClaiming(quint32 width, quint32 height) {
    // Width and height take 4 bytes each and the literal adds 5, which makes the 13 bytes of an
    // IHDR chunk. The explicit 5 keeps the trailing zeros, which the string constructor would
    // drop.
    const QByteArray header = BigEndian32(width) + BigEndian32(height) + QByteArray("\x08\x06\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", QByteArray("\x78\x9c", 2)) +
           PngChunk("IEND", QByteArray());
}

// A 32-bit BMP whose header claims width x height pixels, and no pixels.
QByteArray BmpClaiming(quint32 width, quint32 height) {
    // The fields add up to the 40 bytes the first one states: 4 + 4 + 4 + 2 + 2 + 24.
    const QByteArray info = LittleEndian(40, 4) + LittleEndian(width, 4) + LittleEndian(height, 4) +
                            LittleEndian(1, 2) + LittleEndian(32, 2) + QByteArray(24, '\0');
    // The file header takes 2 + 4 + 4 + 4 = 14 bytes, and with the 40 of info that gives 54. It
    // serves both as the file size and as the offset of the pixels, which would start right at the
    // end.
    return QByteArray("BM") + LittleEndian(54, 4) + QByteArray(4, '\0') + LittleEndian(54, 4) + info;
}

class PictureTest : public ::testing::Test, protected CatalogueRun {
protected:
    PictureTest() : CatalogueRun(Start::EmptyFolder) {}
};

// Sizes are compared and colours are not, since JPEG does not keep exact pixel values.
TEST_F(PictureTest, JpegBmpAndPngLoadAtTheirPixelSize) {
    struct Case {
        const char* format;
        QSize size;
    };
    const Case cases[] = {{"JPG", QSize(300, 200)},
                          {"BMP", QSize(37, 21)},
                          {"PNG", QSize(1, 1)},
                          {"PNG", QSize(640, 16)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const QString name = QStringLiteral("picture.") + QString::fromLatin1(c.format).toLower();
        WriteFile(name, Encoded(HalvesImage(c.size), c.format));
        CPicture picture;
        EXPECT_TRUE(picture.LoadFromFile(name));
        EXPECT_FALSE(picture.IsEmpty());
        EXPECT_EQ(picture.GetSizeInPixels(), c.size);
    }
}

TEST_F(PictureTest, APictureNameIsFoundIgnoringLetterCaseAndWithBackslashes) {
    WriteFile(QStringLiteral("immagini tenditori/tx105.JPG"), Encoded(HalvesImage(QSize(40, 30)), "JPG"));
    CPicture picture;
    EXPECT_TRUE(picture.LoadFromFile(QStringLiteral("Immagini Tenditori\\TX105.jpg")));
    EXPECT_EQ(picture.GetSizeInPixels(), QSize(40, 30));
}

TEST_F(PictureTest, AMissingDamagedForeignOrOversizedPictureLeavesItEmpty) {
    const QByteArray png = Encoded(HalvesImage(QSize(64, 64)), "PNG");
    const QByteArray jpeg = Encoded(HalvesImage(QSize(64, 64)), "JPG");
    struct Case {
        const char* name;
        QByteArray bytes;  // null: no file at all
    };
    const Case cases[] = {
        {"no file", QByteArray()},
        {"an empty file", QByteArray("")},
        {"text", QByteArray("not a picture at all\r\n")},
        {"the first bytes of a PNG", png.left(30)},
        {"a PNG whose pixel data is cut off", png.left(png.size() / 2)},
        {"the first bytes of a JPEG", jpeg.left(20)},
        {"a GIF, which is not one of the formats", kGif},
        {"a PNG claiming 30000 x 30000 pixels", PngClaiming(30000, 30000)},
        {"a PNG claiming a zero width", PngClaiming(0, 100)},
        {"a BMP claiming 40000 x 40000 pixels", BmpClaiming(40000, 40000)},
        {"a BMP with a negative-looking width", BmpClaiming(0x80000001u, 10)},
    };
    platform::PictureView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("drawing.jpg");
        // Removes what the previous case wrote, so that a null entry means a missing file wherever
        // it stands in the table.
        QFile::remove(name);
        if (!c.bytes.isNull()) {
            WriteFile(name, c.bytes);
        }
        CPicture picture;
        // Loads a good picture first. Without it the checks below would also pass for a load that
        // fails and leaves the old content alone.
        ASSERT_TRUE(picture.LoadFromMemory(png));
        EXPECT_FALSE(picture.LoadFromFile(name));
        EXPECT_TRUE(picture.IsEmpty());
        EXPECT_EQ(picture.GetSizeInPixels(), QSize(0, 0));
        // Drawing an empty picture must report failure and hand nothing to the view. The view is
        // shared by the cases, so the check after the loop covers them together.
        EXPECT_FALSE(picture.Draw(view, 0, 0, 10, 10));
        if (!c.bytes.isNull()) {
            EXPECT_FALSE(picture.LoadFromMemory(c.bytes));
        }
    }
    EXPECT_FALSE(view.HasPicture());
}

TEST_F(PictureTest, AFileLargerThanTheLimitIsNotReadEvenWhenItStartsWithAPicture) {
    WriteFile(QStringLiteral("huge.png"), Encoded(HalvesImage(QSize(10, 10)), "PNG"));
    CPicture picture;
    // This load proves the content is readable, so the failure further down can only come from the
    // size.
    ASSERT_TRUE(picture.LoadFromFile(QStringLiteral("huge.png")));
    QFile file(QStringLiteral("huge.png"));
    // One byte past the limit is the smallest size that must be refused. The growth comes after
    // the PNG data, so the start of the file is still a valid picture.
    ASSERT_TRUE(file.resize(CPicture::kMaxFileBytes + 1));  // sparse: takes no room on disk
    EXPECT_FALSE(picture.LoadFromFile(QStringLiteral("huge.png")));
    EXPECT_TRUE(picture.IsEmpty());
}

TEST_F(PictureTest, TheBackdropResourceLoadsAndUnknownResourcesDoNot) {
    CPicture picture;
    ASSERT_TRUE(QFile::exists(CPicture::ResourcePath(QStringLiteral("JPG"), 346)));
    EXPECT_TRUE(picture.LoadFromResource(QStringLiteral("JPG"), 346));
    // The expected size is read by QImage from the same resource, so replacing the backdrop does
    // not break the test.
    EXPECT_EQ(picture.GetSizeInPixels(), QImage(CPicture::ResourcePath(QStringLiteral("JPG"), 346)).size());
    EXPECT_FALSE(picture.GetSizeInPixels().isEmpty());
    for (const auto& [type, id] : {std::pair<const char*, int>{"JPG", 347}, {"BMP", 346}, {"", 0}}) {
        SCOPED_TRACE(type);
        // Loaded again on each round, because the failed load of the round before has emptied the
        // picture.
        ASSERT_TRUE(picture.LoadFromResource(QStringLiteral("JPG"), 346));
        EXPECT_FALSE(picture.LoadFromResource(QString::fromLatin1(type), id));
        EXPECT_TRUE(picture.IsEmpty());
    }
}

TEST_F(PictureTest, APictureIsDrawnWholeIntoItsRectangleOverTheFill) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromMemory(Encoded(HalvesImage(QSize(20, 10)), "PNG")));
    platform::PictureView view;
    view.resize(60, 40);
    // The fill differs from both halves, so a probe can tell picture from background.
    view.SetFill(platform::FromColor(kFill));
    // The rectangle has the picture's own size, so nothing is scaled and colours can be compared
    // exactly. It covers x 5 to 24 and y 8 to 17, with red up to x = 14 and blue from x = 15.
    ASSERT_TRUE(picture.Draw(view, 5, 8, 20, 10));
    EXPECT_EQ(view.PictureRect(), QRect(5, 8, 20, 10));
    const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    struct Probe {
        QPoint at;
        QColor colour;
    };
    // The first four points are the outermost pixels of the halves, including both sides of the
    // seam at 14 and 15. The others lie outside the rectangle, three of them directly beside its
    // edges.
    const Probe probes[] = {{{5, 8}, kRed},  {{14, 17}, kRed},  {{15, 8}, kBlue},  {{24, 17}, kBlue},
                            {{4, 8}, kFill}, {{25, 12}, kFill}, {{10, 18}, kFill}, {{59, 39}, kFill}};
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << probe.at.x() << ", " << probe.at.y());
        EXPECT_EQ(shot.pixelColor(probe.at), probe.colour);
    }
}

}  // namespace
