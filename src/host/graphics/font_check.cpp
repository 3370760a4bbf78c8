#include "host/graphics/font_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lanternfall {
namespace {

/// How far a glyph may reach from its origin, in ems. It bounds the size of a glyph's bitmap.
constexpr double kFurthestReach = 8;
/// Outlines are drawn from 16-bit coordinates, so no part may be placed beyond them.
constexpr double kLargestCoordinate = 32767;
/// Parts of glyphs within parts: more than real fonts nest, and few enough for the reader's recursion.
constexpr int kDeepestNesting = 8;
/// Points of one glyph, all its parts put together.
constexpr std::uint64_t kMostPoints = 1 << 16;

/// A stretch of the file, up to the end of the table that holds it. A read outside it gives 0 and marks the
/// file as damaged, so that a check reads on and looks at the outcome once.
class Bytes {
public:
    Bytes(std::span<const std::uint8_t> bytes, bool& damaged) : bytes_(bytes), damaged_(&damaged) {}

    std::size_t Size() const { return bytes_.size(); }
    bool Damaged() const { return *damaged_; }
    void Need(bool condition) const { *damaged_ = *damaged_ || !condition; }
    /// False, and damage, unless `size` bytes from `at` lie inside.
    bool Holds(std::uint64_t at, std::uint64_t size) const {
        Need(at <= Size() && size <= Size() - at);
        return !Damaged();
    }
    /// From `at` to the end; `size` bytes from there must lie inside.
    Bytes From(std::uint64_t at, std::uint64_t size = 0) const {
        return Holds(at, size) ? Bytes(bytes_.subspan(at), *damaged_) : Bytes({}, *damaged_);
    }
    Bytes Part(std::uint64_t at, std::uint64_t size) const {
        return Holds(at, size) ? Bytes(bytes_.subspan(at, size), *damaged_) : Bytes({}, *damaged_);
    }

    std::uint32_t U8(std::uint64_t at) const { return Number(at, 1); }
    std::uint32_t U16(std::uint64_t at) const { return Number(at, 2); }
    std::uint32_t U32(std::uint64_t at) const { return Number(at, 4); }
    int S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::string_view Tag(std::uint64_t at) const {
        return Holds(at, 4) ? std::string_view(reinterpret_cast<const char*>(&bytes_[at]), 4) : "";
    }

private:
    std::uint32_t Number(std::uint64_t at, std::size_t size) const {
        if (!Holds(at, size)) return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes_[at + i];
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    bool* damaged_;
};

/// A table of the directory. As for the reader, one at offset 0 is missing.
std::optional<Bytes> FindTable(const Bytes& file, std::string_view tag) {
    for (std::uint32_t table = 0; table < file.U16(4) && !file.Damaged(); ++table) {
        const std::uint64_t entry = 12 + 16 * std::uint64_t{table};
        if (file.Tag(entry) != tag) continue;
        if (file.U32(entry + 8) == 0) return std::nullopt;
        return file.Part(file.U32(entry + 8), file.U32(entry + 12));
    }
    return std::nullopt;
}

/// The subtable of format 4: segments of characters, found by a binary search whose steps the header gives.
void CheckSegments(const Bytes& map) {
    const std::uint32_t segments = map.U16(6) / 2;
    map.Need(segments > 0);
    map.Holds(0, 16 + 8 * std::uint64_t{segments});
    std::uint32_t power = 1;
    while (power * 2 <= segments) power *= 2;
    map.Need(map.U16(8) == 2 * power && map.U16(10) == static_cast<std::uint32_t>(std::log2(power)) &&
             map.U16(12) == 2 * (segments - power));
    for (std::uint32_t segment = 0; segment < segments && !map.Damaged(); ++segment) {
        const std::uint32_t end = map.U16(14 + 2 * segment);
        const std::uint32_t start = map.U16(16 + 2 * segments + 2 * segment);
        const std::uint64_t rangeOffset = 16 + 6 * segments + 2 * segment;
        if (map.U16(rangeOffset) != 0 && start <= end)
            map.Holds(rangeOffset + map.U16(rangeOffset), 2 * std::uint64_t{end - start + 1});
    }
}

/// The map that the reader picks, which is the last one for Unicode.
void CheckCharacterMap(const Bytes& cmap) {
    std::optional<Bytes> map;
    for (std::uint32_t record = 0; record < cmap.U16(2) && !cmap.Damaged(); ++record) {
        const std::uint64_t at = 4 + 8 * std::uint64_t{record};
        const std::uint32_t platform = cmap.U16(at);
        const std::uint32_t encoding = cmap.U16(at + 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
            map = cmap.From(cmap.U32(at + 4));
    }
    if (!map) return cmap.Need(false);
    switch (map->U16(0)) {
        case 0: map->Holds(0, map->U16(2)); break;
        case 4: CheckSegments(*map); break;
        case 6: map->Holds(10, 2 * std::uint64_t{map->U16(8)}); break;
        case 12:
        case 13: map->Holds(16, 12 * std::uint64_t{map->U32(12)}); break;
        default: map->Need(false);
    }
}

/// The greatest coverage index of a table of coverage, or -1 for none.
std::int64_t CheckCoverage(const Bytes& coverage) {
    const std::uint32_t count = coverage.U16(2);
    switch (coverage.U16(0)) {
        case 1: coverage.Holds(4, 2 * std::uint64_t{count}); return std::int64_t{count} - 1;
        case 2: {
            coverage.Holds(4, 6 * std::uint64_t{count});
            std::int64_t last = -1;
            for (std::uint32_t range = 0; range < count && !coverage.Damaged(); ++range) {
                const std::uint64_t at = 4 + 6 * std::uint64_t{range};
                const std::int64_t start = coverage.U16(at);
                const std::int64_t end = coverage.U16(at + 2);
                if (start <= end) last = std::max(last, coverage.U16(at + 4) + end - start);
            }
            return last;
        }
        default: return -1;
    }
}

void CheckClasses(const Bytes& classes) {
    switch (classes.U16(0)) {
        case 1: classes.Holds(6, 2 * std::uint64_t{classes.U16(4)}); break;
        case 2: classes.Holds(4, 6 * std::uint64_t{classes.U16(2)}); break;
        default: break;
    }
}

/// A subtable of pair adjustments, in the two formats of plain horizontal kerning that the reader uses.
void CheckPairs(const Bytes& pairs) {
    const std::int64_t covered = CheckCoverage(pairs.From(pairs.U16(2)));
    if (pairs.U16(4) != 4 || pairs.U16(6) != 0) return;
    if (pairs.U16(0) == 1) {
        const std::uint32_t sets = pairs.U16(8);
        pairs.Need(covered < sets);
        for (std::uint32_t set = 0; set < sets && !pairs.Damaged(); ++set) {
            const Bytes values = pairs.From(pairs.U16(10 + 2 * set));
            values.Holds(2, 4 * std::uint64_t{values.U16(0)});
        }
    } else if (pairs.U16(0) == 2) {
        CheckClasses(pairs.From(pairs.U16(8)));
        CheckClasses(pairs.From(pairs.U16(10)));
        pairs.Holds(16, 2 * std::uint64_t{pairs.U16(12)} * pairs.U16(14));
    }
}

void CheckPositioning(const Bytes& gpos) {
    if (gpos.U16(0) != 1 || gpos.U16(2) != 0) return;
    const Bytes lookups = gpos.From(gpos.U16(8));
    for (std::uint32_t lookup = 0; lookup < lookups.U16(0) && !gpos.Damaged(); ++lookup) {
        const Bytes table = lookups.From(lookups.U16(2 + 2 * lookup), 6);
        if (table.U16(0) != 2) continue;
        for (std::uint32_t sub = 0; sub < table.U16(4) && !gpos.Damaged(); ++sub)
            CheckPairs(table.From(table.U16(6 + 2 * sub), 4));
    }
}

/// The first table of a kerning table of the old kind; the reader uses it only without positioning.
void CheckKerning(const Bytes& kern) {
    if (kern.U16(2) < 1 || kern.U16(8) != 1) return;
    kern.Holds(18, 6 * std::uint64_t{kern.U16(10)});
}

class Glyphs {
public:
    Glyphs(const Bytes& glyf, const Bytes& loca, bool longOffsets, std::uint32_t count, double reach)
        : glyf_(glyf), loca_(loca), longOffsets_(longOffsets), reach_(reach), checked_(count) {
        loca.Holds(0, (std::uint64_t{count} + 1) * (longOffsets ? 4 : 2));
    }

    void CheckAll() {
        for (std::uint32_t glyph = 0; glyph < checked_.size() && !glyf_.Damaged(); ++glyph) Check(glyph, 0);
    }

private:
    struct Outline {
        std::uint64_t Points = 0;
        /// The greatest distance of a point from the origin along x or y.
        double Reach = 0;
        /// 1 for a glyph of its own outlines, 1 more for each level of parts.
        int Depth = 1;
    };
    enum class State { Unseen, Open, Done };

    std::uint64_t Offset(std::uint32_t glyph) const {
        return longOffsets_ ? loca_.U32(4 * std::uint64_t{glyph}) : 2 * std::uint64_t{loca_.U16(2 * glyph)};
    }

    Outline Check(std::uint32_t glyph, int depth) {
        auto& [state, outline] = checked_[glyph];
        if (state == State::Done) return outline;
        // A part that contains itself would be followed without end.
        glyf_.Need(state == State::Unseen && depth <= kDeepestNesting);
        if (glyf_.Damaged()) return {};
        state = State::Open;
        const std::uint64_t start = Offset(glyph);
        const std::uint64_t end = Offset(glyph + 1);
        glyf_.Need(start <= end);
        if (start < end) {
            const Bytes data = glyf_.Part(start, end - start);
            const int contours = data.S16(0);
            data.Holds(0, 10);
            if (contours > 0) outline = CheckSimple(data, contours);
            if (contours < 0) outline = CheckCompound(data, depth);
        }
        glyf_.Need(outline.Points <= kMostPoints && outline.Reach <= reach_ &&
                   outline.Depth <= kDeepestNesting);
        state = State::Done;
        return outline;
    }

    /// The reader makes room for a contour that starts off the curve by taking its next point, so the last
    /// contour must have one.
    static Outline CheckSimple(const Bytes& data, int contours) {
        std::vector<std::uint32_t> ends;
        for (int contour = 0; contour < contours; ++contour) {
            ends.push_back(data.U16(10 + 2 * contour));
            data.Need(contour == 0 || ends[contour] > ends[contour - 1]);
        }
        if (data.Damaged()) return {};
        const std::uint32_t points = ends.back() + 1;
        std::uint64_t at = 12 + 2 * std::uint64_t(contours) + data.U16(10 + 2 * contours);
        std::vector<std::uint32_t> flags;
        while (flags.size() < points && !data.Damaged()) {
            const std::uint32_t flag = data.U8(at++);
            const std::uint32_t repeats = flag & 8 ? data.U8(at++) : 0;
            flags.insert(flags.end(), std::min<std::size_t>(repeats + 1, points - flags.size()), flag);
        }
        Outline outline{points};
        for (const auto& [shortBit, sameBit] : {std::pair{2u, 16u}, std::pair{4u, 32u}}) {
            int coordinate = 0;
            for (const std::uint32_t flag : flags) {
                if (flag & shortBit) {
                    coordinate += flag & sameBit ? int(data.U8(at)) : -int(data.U8(at));
                    at += 1;
                } else if (!(flag & sameBit)) {
                    coordinate += data.S16(at);
                    at += 2;
                }
                outline.Reach = std::max(outline.Reach, std::abs(double(std::int16_t(coordinate))));
            }
        }
        for (int contour = 0; contour < contours; ++contour) {
            const std::uint32_t first = contour == 0 ? 0 : ends[contour - 1] + 1;
            if (!data.Damaged() && !(flags[first] & 1)) data.Need(first < ends[contour]);
        }
        return outline;
    }

    /// The reader places a part by its x and y offsets only, and scales the result by the length of each
    /// column.
    Outline CheckCompound(const Bytes& data, int depth) {
        Outline outline;
        std::uint64_t at = 10;
        for (bool more = true; more && !data.Damaged();) {
            const std::uint32_t flags = data.U16(at);
            const std::uint32_t part = data.U16(at + 2);
            data.Need(flags & 2);
            if (data.Damaged()) break;
            const bool words = flags & 1;
            const double dx = words ? data.S16(at + 4) : static_cast<std::int8_t>(data.U8(at + 4));
            const double dy = words ? data.S16(at + 6) : static_cast<std::int8_t>(data.U8(at + 5));
            at += words ? 8 : 6;
            double matrix[4] = {1, 0, 0, 1};
            const int scales = flags & 8 ? 1 : flags & 64 ? 2 : flags & 128 ? 4 : 0;
            for (int i = 0; i < scales; ++i) matrix[i] = data.S16(at + 2 * i) / 16384.0;
            if (scales == 1) matrix[3] = matrix[0];
            if (scales == 2) matrix[3] = std::exchange(matrix[1], 0);
            at += 2 * scales;
            // As for the reader, a glyph that the font lacks has no outline.
            const Outline placed = part < checked_.size() ? Check(part, depth + 1) : Outline{};
            const double across = std::hypot(matrix[0], matrix[1]);
            const double up = std::hypot(matrix[2], matrix[3]);
            const double reach =
                std::max(across * ((std::abs(matrix[0]) + std::abs(matrix[2])) * placed.Reach + std::abs(dx)),
                         up * ((std::abs(matrix[1]) + std::abs(matrix[3])) * placed.Reach + std::abs(dy)));
            outline.Points += placed.Points;
            outline.Reach = std::max(outline.Reach, reach);
            outline.Depth = std::max(outline.Depth, placed.Depth + 1);
            more = flags & 32;
        }
        return outline;
    }

    Bytes glyf_;
    Bytes loca_;
    bool longOffsets_;
    double reach_;
    std::vector<std::pair<State, Outline>> checked_;
};

}  // namespace

bool IsWholeTrueTypeFont(std::span<const std::uint8_t> bytes) {
    bool damaged = false;
    const Bytes file(bytes, damaged);
    // The reader walks the whole directory for a table that it lacks.
    file.Holds(12, 16 * std::uint64_t{file.U16(4)});
    const auto cmap = FindTable(file, "cmap");
    const auto head = FindTable(file, "head");
    const auto hhea = FindTable(file, "hhea");
    const auto hmtx = FindTable(file, "hmtx");
    const auto maxp = FindTable(file, "maxp");
    const auto loca = FindTable(file, "loca");
    const auto glyf = FindTable(file, "glyf");
    // Outlines of the other kind, with no "glyf", are refused.
    if (damaged || !cmap || !head || !hhea || !hmtx || !maxp || !loca || !glyf) return false;

    const std::uint32_t unitsPerEm = head->U16(18);
    const std::uint32_t locaFormat = head->U16(50);
    const std::uint32_t glyphs = maxp->U16(4);
    const std::uint32_t metrics = hhea->U16(34);
    file.Need(unitsPerEm >= 16 && unitsPerEm <= 16384 && locaFormat <= 1 && glyphs > 0);
    file.Need(metrics > 0 && metrics <= glyphs);
    hmtx->Holds(0, 4 * std::uint64_t{metrics} + 2 * std::uint64_t{glyphs - metrics});
    if (damaged) return false;

    CheckCharacterMap(*cmap);
    if (const auto gpos = FindTable(file, "GPOS")) {
        CheckPositioning(*gpos);
    } else if (const auto kern = FindTable(file, "kern")) {
        CheckKerning(*kern);
    }
    const double reach = std::min(kLargestCoordinate, kFurthestReach * unitsPerEm);
    if (!damaged) Glyphs(*glyf, *loca, locaFormat == 1, glyphs, reach).CheckAll();
    return !damaged;
}

}  // namespace lanternfall
