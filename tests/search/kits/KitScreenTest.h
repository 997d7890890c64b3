#pragma once
#include <QString>
#include <QStringList>

#include "PartsScreenTest.h"
#include "search/kits/CKitScreenCore.h"

class CImageButton;

// A kit screen open on the sample catalogue, made and handed over to as the screen loop does.
class KitScreenTest : public PartsScreenTest {
protected:
    enum { kKits = 217, kPumpKits = 304, kMiniKits = 303 };

    CCodeSearchDlg* OpenKitScreen(int templateId, const QString& mode, const QString& code = QString(),
                                  const QString& model = QString(), const QString& year = QString(),
                                  const QString& function = QString(), const QString& note = QString());
    CKitScreenCore* Core() const;

    // The four picture columns of a plain kit, "0" for none (NULL and '' included).
    QStringList KitPictures(const QString& kit) const;
    // Plain kits with exactly these pictures present (true) or absent, in code order.
    QStringList KitsWithPictures(const std::vector<bool>& present) const;
    // Whether the thumbnail control shows a picture.
    bool ThumbnailShown(int id) const;
    // The zoom buttons that show their picture, by picture index.
    QList<int> LitZoomButtons() const;
    // Clicks the composition icon of a column.
    void ClickIcon(int column);
};
