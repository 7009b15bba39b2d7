#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace store_test {

/// Runs SQL on a database file directly, as another tool would.
inline void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

/// The bytes of a file.
inline std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Replaces a file's bytes, or writes them at `offset` into it.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes,
                       std::streamoff offset = -1) {
    if (offset < 0) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return;
    }
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out << bytes;
}

/// True for FILE.damaged-YYYYMMDD-HHMMSS, with a "-n" after it when several were kept within one second.
inline bool isKeptName(const std::string& name) {
    const std::string prefix = "preferences.sqlite3.damaged-";
    if (name.rfind(prefix, 0) != 0) return false;
    const std::string stamp = name.substr(prefix.size());
    const auto digits = [&](size_t from, size_t count) {
        return stamp.size() >= from + count &&
               std::all_of(stamp.begin() + from, stamp.begin() + from + count, ::isdigit);
    };
    const bool numbered = stamp.size() > 16 && stamp[15] == '-' && digits(16, stamp.size() - 16);
    return digits(0, 8) && stamp[8] == '-' && digits(9, 6) && (stamp.size() == 15 || numbered);
}

/// The damaged store files kept in `dir`.
inline std::vector<std::filesystem::path> keptFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (isKeptName(entry.path().filename().string())) kept.push_back(entry.path());
    }
    return kept;
}

}  // namespace store_test
