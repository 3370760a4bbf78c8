/*
 * Finds, checks and loads the files of one asset folder, which is kept in a single static string.
 * `Open` sets that folder and registers a loader for each kind of media; later requests for
 * pictures, fonts and sounds go through `Resources` to those loaders. Data files are read and
 * parsed directly. Loaders take only what they need from a file's bytes, such as size or length,
 * and pass on its full path.
 */
#include "content/data/assets.h"

#include <filesystem>

#include "platform/asset_files.h"
#include "platform/graphics/png_check.h"
#include "platform/log.h"
#include "platform/ui/immediate_gui.h"

namespace lanternfall {
namespace {

namespace fs = std::filesystem;

std::string& Folder() {
    static std::string folder;
    return folder;
}

std::string FullPath(std::string_view path) { return Folder() + "/" + std::string(path); }

bool StaysInside(std::string_view path) {
    // Two dots in a row are refused anywhere, even inside a file's name.
    return !path.starts_with('/') && path.find("..") == std::string_view::npos;
}

/// Up to `count` bytes from the file's start or, with `fromEnd`, its end, of a file that its kind can hold.
std::string ReadBytes(std::string_view path, AssetKind kind, std::size_t count = std::string::npos,
                      bool fromEnd = false) {
    if (!Assets::Exists(path)) throw DataError(std::string(path) + ": expected this file in " + Folder());
    const AssetBytes read = ReadAsset(FullPath(path), kind, count, fromEnd);
    if (!read.Fault.empty()) throw DataError(std::string(path) + ": " + read.Fault);
    return {read.Bytes.begin(), read.Bytes.end()};
}

std::uint32_t LittleEndian(std::string bytes) {
    std::uint32_t value = 0;
    // The first byte is the lowest: 01 02 gives 513. The cast to unsigned keeps a byte of 0x80 or
    // more from spreading its sign over the higher bits. Four bytes are the most that fit.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    return value;
}

std::uint32_t BigEndian(const std::string& bytes) { return LittleEndian({bytes.rbegin(), bytes.rend()}); }

// Checked as the host checks it before it decodes it, so that a damaged picture stops the game at its start.
Ref<Resource> LoadPicture(const std::string& path) {
    const std::string file = ReadBytes(path, AssetKind::Picture);
    const std::string fault = PngFault({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    if (!fault.empty()) throw DataError(path + ": " + fault);
    const auto texture = std::make_shared<Texture>();
    // A PNG holds its width and height as big-endian numbers at bytes 16 and 20, after the
    // signature and the header chunk's length and name. The check above has to pass before these
    // bytes are read.
    texture->Width = static_cast<int>(BigEndian(file.substr(16, 4)));
    texture->Height = static_cast<int>(BigEndian(file.substr(20, 4)));
    texture->File = FullPath(path);
    return texture;
}

// The first page of an Ogg Vorbis file gives the sample rate, and the last one the number of samples.
Ref<Resource> LoadSound(const std::string& path) {
    // An Ogg page is at most 27 bytes of header, 255 of segment table and 255 * 255 of data, so a
    // tail of this size holds the whole last page.
    constexpr std::size_t kLargestPage = 65307;
    const std::string head = ReadBytes(path, AssetKind::Sound, 44);
    const std::string tail = ReadBytes(path, AssetKind::Sound, kLargestPage, true);
    // The length is given because the text ends in a zero byte, the page's version, which would
    // otherwise be dropped.
    const std::size_t lastPage = tail.rfind(std::string_view("OggS\0", 5));
    // Anything that is not a Vorbis header gets a rate of 0, which falls below the lowest rate and
    // is refused with the other faults. This also keeps the division below from meeting a zero.
    const std::uint32_t rate =
        head.size() == 44 && head.substr(29, 6) == "vorbis" ? LittleEndian(head.substr(40)) : 0;
    if (rate < AudioClip::kLowestRate || rate > AudioClip::kHighestRate || lastPage == std::string::npos ||
        lastPage + 10 > tail.size()) {
        throw DataError(path + ": header: expected Ogg Vorbis sound");
    }
    const auto clip = std::make_shared<AudioClip>();
    // The last page's position counts the samples so far: 88200 at a rate of 44100 makes 2
    // seconds.
    clip->Length = static_cast<float>(LittleEndian(tail.substr(lastPage + 6, 4))) / static_cast<float>(rate);
    if (clip->Length > AudioClip::kLongestSeconds)
        throw DataError(path + ": header: expected at most " + ToText(AudioClip::kLongestSeconds) + " seconds");
    clip->File = FullPath(path);
    return clip;
}

// The host reads a font whole, and keeps it.
Ref<Resource> LoadFont(const std::string& path) {
    // Asks for no bytes: the call is made for its errors alone, when the file is missing or cannot
    // be a font.
    ReadBytes(path, AssetKind::Font, 0);
    const auto font = std::make_shared<Font>();
    font->File = FullPath(path);
    const std::string_view chinese = "fonts/chinese.ttf";
    // The fallback is skipped for the Chinese font itself, which would otherwise load itself
    // without end.
    if (path != chinese && Assets::Exists(chinese)) font->Fallback = Assets::Typeface("chinese");
    return font;
}

void OfferFiles(std::string prefix, const std::string& folder, const std::string& ending,
                Ref<Resource> (*load)(const std::string&)) {
    Resources::AddLoader(std::move(prefix), [=](std::string_view name) {
        const std::string path = folder + std::string(name) + ending;
        // A missing file gives null and no error, while a damaged one throws from its loader.
        return Assets::Exists(path) ? load(path) : nullptr;
    });
}

}  // namespace

void Assets::Open(std::string folder) {
    Folder() = std::move(folder);
    OfferFiles("Pictures/", "pictures/", ".png", LoadPicture);
    OfferFiles("Sounds/", "sounds/", ".ogg", LoadSound);
    OfferFiles("Music/", "music/", ".ogg", LoadSound);
    OfferFiles("Fonts/", "fonts/", ".ttf", LoadFont);
    // Without this font the default skin stays as it was.
    if (!Exists("fonts/text.ttf")) return;
    const auto skin = std::make_shared<GuiSkin>();
    skin->Font = Typeface("text");
    ImmediateGui::SetDefaultSkin(skin);
}

bool Assets::Exists(std::string_view path) {
    std::error_code error;
    return StaysInside(path) && fs::is_regular_file(FullPath(path), error);
}

DataNode Assets::Read(std::string_view path) {
    return DataNode::Parse(ReadBytes(path, AssetKind::Data), std::string(path));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty list and no exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(FullPath(folder), error)) {
        const std::string file = entry.path().filename();
        if (file.ends_with(ending)) names.push_back(file.substr(0, file.size() - ending.size()));
    }
    // A directory is walked in no set order, so sorting makes the result the same on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

Ref<Texture> Assets::Picture(std::string_view name) {
    return Resources::Load<Texture>("Pictures/" + std::string(name));
}

Ref<Font> Assets::Typeface(std::string_view name) {
    return Resources::Load<Font>("Fonts/" + std::string(name));
}

std::vector<Ref<AudioClip>> Assets::Sounds(std::string_view name) {
    std::vector<Ref<AudioClip>> variants;
    const auto next = [&] { return std::string(name) + "_" + std::to_string(variants.size() + 1); };
    // Variants are numbered from 1 and end at the first gap: with _1, _2 and _4 present, two are
    // found. The plain name is tried only if there is no _1.
    while (Exists("sounds/" + next() + ".ogg"))
        variants.push_back(Resources::Load<AudioClip>("Sounds/" + next()));
    if (!variants.empty()) return variants;
    if (auto single = Resources::Load<AudioClip>("Sounds/" + std::string(name)))
        variants.push_back(std::move(single));
    return variants;
}

bool Assets::HasSound(std::string_view name) {
    const std::string path = "sounds/" + std::string(name);
    // Agrees with `Sounds` without loading anything: the first variant or the plain file is
    // enough.
    return Exists(path + "_1.ogg") || Exists(path + ".ogg");
}

void Assets::Require(const DataNode& asker, std::string_view folder, std::string_view name,
                     std::string_view ending) {
    const std::string path = std::string(folder) + std::string(name) + std::string(ending);
    if (!Exists(path)) asker.Fail(path + " to exist");
}

Ref<AudioClip> Assets::Sound(std::string_view name) {
    const std::vector<Ref<AudioClip>> variants = Sounds(name);
    return variants.empty() ? nullptr : variants.front();
}

}  // namespace lanternfall
