/*
 * Packs and unpacks zip files through libzip, with one class that owns the open archive and throws
 * on failure. Packing queues entries with Add and writes them in Commit; without Commit the
 * changes are discarded. Unpacking first plans all entries, checking names, sizes and methods, and
 * only then reads and writes them one by one.
 */
#include "platform/net/zip_archive.h"

#include "platform/host/files.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace Quorvane {
namespace fs = std::filesystem;
namespace {

// 1 GiB for all entries of an archive together.
constexpr zip_uint64_t kMostUnpackedBytes = zip_uint64_t{1} << 30;

/// An open archive that turns the library's failures into exceptions.
class Archive {
public:
    /// A checked entry and the place where it belongs.
    struct Item {
        zip_uint64_t index;
        zip_uint64_t size;
        fs::path target;
        bool isFolder;
    };

    Archive(fs::path file, int flags, std::string password) : path_(std::move(file)), password_(std::move(password)) {
        int code = 0;
        zip_.reset(zip_open(path_.c_str(), flags, &code));
        if (zip_)
            return;
        // zip_open leaves no archive to ask for the reason when it fails, so the text is made from
        // the bare code.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(reason);
    }

    void Add(const ZipEntry& entry, int level) {
        if (entry.name.ends_with('/')) {
            Check(zip_dir_add(zip_.get(), entry.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0);
            return;
        }
        // The two zeros mean the whole file from its start. Its content is read only in Commit, so
        // the file has to stay in place until then.
        zip_source_t* source = zip_source_file(zip_.get(), entry.source.c_str(), 0, 0);
        Check(source != nullptr);
        const zip_int64_t added = zip_file_add(zip_.get(), entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The archive owns the source only once the add has succeeded; before that it must be
        // freed here, ahead of the Check that throws.
        if (added < 0)
            zip_source_free(source);
        Check(added >= 0);
        const auto index = static_cast<zip_uint64_t>(added);
        Check(zip_set_file_compression(zip_.get(), index, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(level)) == 0);
        if (!password_.empty())
            Check(zip_file_set_encryption(zip_.get(), index, ZIP_EM_AES_256, password_.c_str()) == 0);
    }

    void Commit() {
        // A failed close leaves the archive open and still owned by zip_, whose deleter discards
        // it.
        Check(zip_close(zip_.get()) == 0);
        // A successful close has already freed the archive, so the deleter must not run on it.
        std::ignore = zip_.release();
    }

    std::vector<Item> PlanUnpacking(const fs::path& folder) const {
        std::vector<Item> items;
        zip_uint64_t room = kMostUnpackedBytes;
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip_.get(), 0));
        for (zip_uint64_t index = 0; index < count; ++index) {
            zip_stat_t entry;
            Check(zip_stat_index(zip_.get(), index, 0, &entry) == 0);
            const auto target = Files::Inside(folder, entry.name);
            if (!target)
                Fail(fmt::format("the entry \"{}\" would leave the target folder", entry.name));
            // Comparing with the room left, instead of adding up sizes, cannot overflow. After an
            // entry of 700 MiB, 324 MiB remain, and one of 400 MiB is refused.
            if (entry.size > room)
                Fail("it is too large to unpack");
            // The library would leak part of what it opens for an entry packed in a way that it cannot undo.
            if (!zip_compression_method_supported(static_cast<zip_int32_t>(entry.comp_method), 0) ||
                !zip_encryption_method_supported(entry.encryption_method, 0))
                Fail(fmt::format("the entry \"{}\" is packed in a way that cannot be read", entry.name));
            room -= entry.size;
            // A target that ends in a separator has no file name, which marks a folder.
            items.push_back({index, entry.size, *target, !target->has_filename()});
        }
        return items;
    }

    std::string Read(const Item& item) const {
        // A null password tells libzip that none is given.
        const char* password = password_.empty() ? nullptr : password_.c_str();
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index_encrypted(zip_.get(), item.index, 0, password), zip_fclose);
        Check(file != nullptr);

        std::string bytes;
        char block[1 << 16];
        // Reading on to the end makes the library verify the checksum.
        while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
            if (count < 0)
                Fail(zip_file_strerror(file.get()));
            bytes.append(block, static_cast<size_t>(count));
            // The plan trusted the size that the entry states, so the real one is held to it here.
            // At most one block of 64 KiB is read beyond it.
            if (bytes.size() > item.size)
                Fail("an entry is larger than it claims");
        }
        return bytes;
    }

private:
    void Check(bool succeeded) const {
        if (!succeeded)
            Fail(zip_strerror(zip_.get()));
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("archive {}: {}", path_.string(), reason));
    }

    fs::path path_;
    std::string password_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

} // namespace

void PackZip(const fs::path& archive, const std::vector<ZipEntry>& entries, const std::string& password, int level) {
    Archive zip(archive, ZIP_CREATE | ZIP_TRUNCATE, password);
    for (const auto& entry : entries)
        zip.Add(entry, level);
    // Has to be last: an exception from Add skips it, and nothing is written.
    zip.Commit();
}

void UnpackZip(const fs::path& archive, const fs::path& folder, const std::string& password) {
    const Archive zip(archive, ZIP_RDONLY, password);
    // The whole plan is made before the first step of the loop. An error in Read comes later,
    // though, and leaves the files unpacked so far in place.
    for (const auto& item : zip.PlanUnpacking(folder)) {
        // For a folder "a/b/" the parent path is "a/b", so this makes the folder itself; for a
        // file "a/b.txt" it makes "a".
        fs::create_directories(item.target.parent_path());
        if (!item.isFolder && item.size > 0)
            Files::Write(item.target, zip.Read(item));
    }
}

} // namespace Quorvane
