/*
 * Works out which picture files to draw from the sample catalogue and what each one shows, without
 * drawing anything. PictureList::of fills one Pictures object and moves its entries out at the
 * end. The small size lists component drawings and then the pictures of kits and pump kits, while
 * other sizes list only a ranked selection of kits. Kit pictures pass through a shared set of
 * names, so a name used by several kits is listed once, with its thumbnail, and its first user
 * decides the subject.
 */
#include "PictureList.h"

#include "SampleCatalogue.h"
#include "TechnicalDrawing.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Kind = DrawingSubject::Kind;

// Belts are told by their type, components by the first two letters of their code. An unknown
// prefix counts as an idler, so a new component kind needs its own line here.
Kind kindOf(const SampleCatalogue::Part& part) {
    switch (part.type) {
    case SampleCatalogue::PartType::TB:
        return Kind::TimingBelt;
    case SampleCatalogue::PartType::PV:
        return Kind::RibbedBelt;
    case SampleCatalogue::PartType::RE:
        return Kind::RawBelt;
    default:
        break;
    }
    const std::string prefix = part.code.substr(0, 2);
    if (prefix == "ZT") return Kind::Tensioner;
    if (prefix == "ZA") return Kind::AutoTensioner;
    if (prefix == "ZD") return Kind::Damper;
    if (prefix == "ZW") return Kind::WaterPump;
    return Kind::Idler;
}

bool isBelt(Kind kind) { return kind == Kind::TimingBelt || kind == Kind::RibbedBelt || kind == Kind::RawBelt; }

// Holds a reference to the catalogue and pointers into its parts vector, so the catalogue must
// outlive this object and its parts must not be added or removed meanwhile.
class Pictures {
public:
    explicit Pictures(const SampleCatalogue& catalogue) : m_catalogue(catalogue) {
        // emplace keeps the first part when a code occurs twice.
        for (const SampleCatalogue::Part& part : catalogue.parts) m_parts.emplace(part.code, &part);
    }

    void addComponentDrawings() {
        int flagged = 0;
        for (const SampleCatalogue::Part& part : m_catalogue.parts) {
            if (part.type != SampleCatalogue::PartType::CO || !part.drawing) continue;
            // A file named apart from its code is there to be found in spite of its letter case.
            const bool named = !part.drawingFile.empty();
            // The counter advances only for parts without a file name of their own, because the ||
            // stops early for named ones. Indexes 8, 17 and so on are left out, that is the 9th
            // and 18th unnamed drawings; adding a named part does not shift them.
            if (named || !PictureList::leftWithoutDrawing(flagged++))
                add(QStringLiteral("Immagini Tenditori/") +
                        QString::fromStdString(named ? part.drawingFile : part.code + ".jpg"),
                    {kindOf(part), part.code, {}}, false, PictureList::componentDrawingSize(),
                    PictureList::Format::Jpeg);
        }
    }

    void addKitPictures() {
        for (const SampleCatalogue::Kit& kit : m_catalogue.kits) {
            for (const std::string& image : kit.images) {
                // "0" marks an empty picture slot and must not become a file.
                if (image != "0") addKitPicture(image, subjectOf(kit, image), PictureList::kitThumbnailBox());
            }
        }
        // Runs after the kits, so a pump picture whose name a kit already uses keeps the kit's
        // subject and thumbnail size.
        for (const SampleCatalogue::PumpKit& pumpKit : m_catalogue.pumpKits) {
            if (pumpKit.pumpImage != "0")
                addKitPicture(pumpKit.pumpImage, {Kind::WaterPump, pumpKit.pumpImage, {}},
                              PictureList::pumpThumbnailBox());
        }
    }

    // The kits a benchmark of the kit screen shows, the most pictured first and among them the
    // most applied: their pictures are drawn, the other kits' are not.
    void addBenchmarkedKitPictures(size_t count) {
        for (const SampleCatalogue::Kit* kit : mostShownKits(count)) {
            for (const std::string& image : kit->images) {
                if (image != "0") addKitPicture(image, subjectOf(*kit, image), PictureList::kitThumbnailBox());
            }
        }
    }

    // Moves the list out, so it has to be the last call.
    std::vector<PictureList::Entry> take() { return std::move(m_entries); }

private:
    // Applications as the kit screens list them: the distinct model, year, function and note of
    // the kit's rows that name a vehicle.
    std::vector<size_t> applicationCounts() const {
        // One set per kit, at the kit's index. Two parts of a kit fitted to the same model and
        // years with equal function and note count once, since the part is not in the key.
        std::vector<std::set<std::string>> applications(m_catalogue.kits.size());
        for (const SampleCatalogue::Vehicle& vehicle : m_catalogue.vehicles) {
            if (vehicle.fullModel.empty()) continue;
            for (const SampleCatalogue::Fitting& row :
                 m_catalogue.families[static_cast<size_t>(vehicle.family)].fittings) {
                // Rows outside any kit carry -1, which would become a huge index after the cast.
                if (row.kit < 0) continue;
                // The line breaks keep neighbouring fields apart: without them "A" with "B1" and
                // "AB" with "1" would give the same key.
                applications[static_cast<size_t>(row.kit)].insert(vehicle.fullModel + '\n' + vehicle.years + '\n' +
                                                                  row.function + '\n' + row.note);
            }
        }
        std::vector<size_t> counts;
        counts.reserve(applications.size());
        for (const std::set<std::string>& kit : applications) counts.push_back(kit.size());
        return counts;
    }

    std::vector<const SampleCatalogue::Kit*> mostShownKits(size_t count) const {
        const std::vector<size_t> applications = applicationCounts();
        // Sorts indexes rather than kits, because the application counts are looked up by the
        // kit's position in the catalogue.
        std::vector<size_t> order(m_catalogue.kits.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        const auto pictures = [this](size_t kit) {
            const auto& images = m_catalogue.kits[kit].images;
            return std::count_if(images.begin(), images.end(), [](const std::string& name) { return name != "0"; });
        };
        // More pictures win, then more applications, then the smaller code. With 3 pictures and 5
        // applications a kit comes before one with 3 and 2, but after one with 4 and 0. The code
        // settles ties, so the choice does not hang on catalogue order unless codes repeat.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (pictures(a) != pictures(b)) return pictures(a) > pictures(b);
            if (applications[a] != applications[b]) return applications[a] > applications[b];
            return m_catalogue.kits[a].code < m_catalogue.kits[b].code;
        });
        std::vector<const SampleCatalogue::Kit*> kits;
        // A count above the number of kits simply returns them all.
        for (size_t i = 0; i < order.size() && i < count; ++i) kits.push_back(&m_catalogue.kits[order[i]]);
        return kits;
    }

    DrawingSubject::Item itemOf(const std::string& code) const {
        const auto found = m_parts.find(code);
        // A code that matches no part is still shown, as an idler under that code.
        return {found == m_parts.end() ? Kind::Idler : kindOf(*found->second), code};
    }

    // A picture that shows one part draws that part; one that shows several lays the kit out.
    DrawingSubject subjectOf(const SampleCatalogue::Kit& kit, const std::string& image) const {
        std::vector<DrawingSubject::Item> belts;
        std::vector<DrawingSubject::Item> others;
        for (const SampleCatalogue::KitDetail& detail : kit.details) {
            if (detail.image != image) continue;
            const DrawingSubject::Item item = itemOf(detail.component);
            (isBelt(item.kind) ? belts : others).push_back(item);
        }
        // When no detail names this picture, the kit's own belts stand in. With only belt1 set the
        // picture becomes that single belt; with both set it becomes a kit layout of two belts.
        if (belts.empty() && others.empty()) {
            for (const std::string& belt : {kit.belt1, kit.belt2}) {
                if (!belt.empty()) belts.push_back(itemOf(belt));
            }
        }
        // Exactly one item in both lists together, so one of them is empty and the other's front()
        // is valid. With no items at all the result is a kit subject with an empty layout.
        if (belts.size() + others.size() == 1) {
            const DrawingSubject::Item& only = belts.empty() ? others.front() : belts.front();
            return {only.kind, only.code, {}};
        }
        // Belts come before the other parts, each group in the order of the kit's details.
        DrawingSubject subject{Kind::Kit, kit.code, belts};
        subject.items.insert(subject.items.end(), others.begin(), others.end());
        return subject;
    }

    void addKitPicture(const std::string& name, const DrawingSubject& subject, const QSize& thumbnailBox) {
        // insert reports false for a name already listed, which drops both the picture and its
        // thumbnail.
        if (!m_kitNames.insert(name).second) return;
        const QString base = QStringLiteral("immagine kit ") + QString::fromStdString(name);
        const QSize thumbnail = TechnicalDrawing::fitted(PictureList::kitPictureSize(), thumbnailBox);
        add(QStringLiteral("Immagini Kit/") + base + QStringLiteral(".jpg"), subject, true,
            PictureList::kitPictureSize(), PictureList::Format::Jpeg);
        add(QStringLiteral("Immagini Kit/Thumbs/") + base + QStringLiteral(".bmp"), subject, true, thumbnail,
            PictureList::Format::Bmp);
    }

    void add(const QString& path, const DrawingSubject& subject, bool kitPicture, const QSize& size,
             PictureList::Format format) {
        m_entries.push_back({path, subject, kitPicture, size, format});
    }

    const SampleCatalogue& m_catalogue;
    std::map<std::string, const SampleCatalogue::Part*> m_parts;
    std::set<std::string> m_kitNames;
    std::vector<PictureList::Entry> m_entries;
};

}  // namespace

const QSize& PictureList::componentDrawingSize() {
    static const QSize size(480, 340);
    return size;
}

const QSize& PictureList::kitPictureSize() {
    static const QSize size(600, 340);
    return size;
}

const QSize& PictureList::kitThumbnailBox() {
    static const QSize size(170, 96);
    return size;
}

const QSize& PictureList::pumpThumbnailBox() {
    static const QSize size(130, 76);
    return size;
}

bool PictureList::leftWithoutDrawing(int flaggedIndex) { return flaggedIndex % 9 == 8; }

std::vector<PictureList::Entry> PictureList::of(const SampleCatalogue& catalogue, CatalogueSize size) {
    Pictures pictures(catalogue);
    // The component drawings go first only in the listing; they do not pass through the set of kit
    // names.
    if (size == CatalogueSize::Small) {
        pictures.addComponentDrawings();
        pictures.addKitPictures();
    } else {
        pictures.addBenchmarkedKitPictures(kBenchmarkedKits);
    }
    return pictures.take();
}
