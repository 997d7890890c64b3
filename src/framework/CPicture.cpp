/*
 * Turns encoded image bytes into one held picture and hands that picture to a view for drawing.
 * Loading from a file and loading from a resource both end in the in-memory load, which does the
 * decoding. A load either replaces the picture or leaves none, so measuring and drawing need only
 * test the held pointer.
 */
#include "framework/CPicture.h"

#include <QFile>
#include <QFileInfo>

#include "platform/FileSystem.h"
#include "platform/Picture.h"
#include "platform/PictureView.h"

namespace {

// The program's custom resources: type, id and where the artwork puts them.
struct CustomResource {
    const char* type;
    int id;
    const char* path;
};

const CustomResource kCustomResources[] = {
    {"JPG", 346, ":/backdrop/backdrop.jpg"},
};

}  // namespace

CPicture::CPicture() = default;

// Defined here because the header only forward-declares platform::Picture, and the unique_ptr
// needs the complete type to delete it.
CPicture::~CPicture() = default;

void CPicture::Release() { m_pPicture.reset(); }

bool CPicture::LoadFromFile(const QString& path) {
    // Released up front, since the early returns below never reach LoadFromMemory.
    Release();
    const QString resolved = platform::FileSystem::Resolve(path);
    const QFileInfo info(resolved);
    if (!info.isFile() || info.size() > kMaxFileBytes) return false;
    const std::optional<QByteArray> data = platform::FileSystem::ReadAll(resolved, kMaxFileBytes);
    return data && LoadFromMemory(*data);
}

bool CPicture::LoadFromResource(const QString& type, int id) {
    Release();
    const QString path = ResourcePath(type, id);
    if (path.isEmpty()) return false;
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = resource.readAll();
    if (data.isEmpty() || !LoadFromMemory(data)) return false;
    // Set after the decode, which creates the picture object that this path is attached to.
    m_pPicture->SetDoubleSizeSource(DoubleSizePath(path));
    return true;
}

bool CPicture::LoadFromMemory(const QByteArray& data) {
    Release();
    // Decoded into a local first, so a failed decode leaves m_pPicture null.
    auto picture = std::make_unique<platform::Picture>();
    if (!picture->Decode(data)) return false;
    m_pPicture = std::move(picture);
    return true;
}

QSize CPicture::GetSizeInPixels() const { return m_pPicture ? m_pPicture->Size() : QSize(0, 0); }

bool CPicture::Draw(platform::PictureView& view, int x, int y, int width, int height) const {
    if (!m_pPicture) return false;
    view.ShowPicture(*m_pPicture, QRect(x, y, width, height));
    return true;
}

QString CPicture::DoubleSizePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QString CPicture::ResourcePath(const QString& type, int id) {
    for (const CustomResource& resource : kCustomResources)
        if (type.compare(QLatin1String(resource.type), Qt::CaseInsensitive) == 0 && id == resource.id)
            return QString::fromLatin1(resource.path);
    return QString();
}
