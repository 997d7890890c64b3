#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "platform/ComboBox.h"
#include "platform/FontFit.h"
#include "platform/ListEntryDelegate.h"

namespace {

// A shown window with one narrow editable list of belt codes, as the dimension screen has them.
class ListEntryTest : public ::testing::Test {
protected:
    ListEntryTest() {
        m_window.resize(300, 200);
        m_list = new platform::ComboBox(&m_window);
        m_list->setEditable(true);
        m_list->setGeometry(10, 10, 80, 21);
        for (const char* entry : {"10PK1840", "5PK", "A drop-down entry far too long for any size"})
            m_list->AddString(QString::fromLatin1(entry));
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    int Asked() const { return QFontInfo(m_list->font()).pixelSize(); }

    // The entry's ink in the open list's own drawing, within `width` pixels.
    static QRect InkOf(const QAbstractItemDelegate& delegate, const QModelIndex& index, int width) {
        QImage image(width, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = QFont(QStringLiteral("Liberation Sans"));
        option.font.setPixelSize(12);
        option.palette.setColor(QPalette::Text, Qt::black);
        option.state = QStyle::State_Enabled;
        delegate.paint(&painter, option, index);
        painter.end();
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
        return ink;
    }

    QWidget m_window;
    platform::ComboBox* m_list = nullptr;
};

// The closed box shows the chosen entry whole in a smaller font where its own is too large; an
// entry that fits, or that no size holds, is drawn in the list's own font.
TEST_F(ListEntryTest, TheClosedBoxStepsTheFontOfAnEntryTooWideForIt) {
    struct Case {
        int index;
        bool smaller;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(c.index);
        m_list->SetCurSel(c.index);
        QLineEdit* edit = m_list->lineEdit();
        edit->repaint();
        const int size = QFontInfo(edit->font()).pixelSize();
        EXPECT_EQ(size < Asked(), c.smaller) << size << " of " << Asked();
        EXPECT_GE(size, platform::FontFit::kSmallestPixels);
        if (c.index != 2) {
            // Within the field less its two-pixel margins.
            EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(m_list->GetText(c.index)), edit->width() - 4);
        }
    }
}

// The open list draws an entry wider than its row in a smaller font (shorter glyphs) where the
// plain item drawing cuts it at its own size.
TEST_F(ListEntryTest, TheOpenListStepsTheFontOfAnEntryTooWideForItsRow) {
    auto* delegate = qobject_cast<platform::ListEntryDelegate*>(m_list->view()->itemDelegate());
    ASSERT_TRUE(delegate);
    const QItemDelegate plain;
    const QModelIndex code = m_list->model()->index(0, 0);
    const QModelIndex shortCode = m_list->model()->index(1, 0);
    EXPECT_LT(InkOf(*delegate, code, 50).height(), InkOf(plain, code, 50).height());
    EXPECT_EQ(InkOf(*delegate, code, 200), InkOf(plain, code, 200));
    EXPECT_EQ(InkOf(*delegate, shortCode, 50), InkOf(plain, shortCode, 50));
}

}  // namespace
