#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"
#include "support/temporary_folder.hpp"

namespace parapet {

// A program that has just started on an empty data folder, with its log kept for the test to read.
class Store : public testing::Test {
protected:
    Store() {
        Files::SetDataFolder(folder_.Path());
        Log::Redirect([this](Log::Level, std::string_view line) { log_.append(line).append("\n"); });
        BattleData::Reset();
        CampainDataScript::Reset();
    }

    ~Store() override {
        Files::SetChangeHook({});
        Log::Redirect({});
    }

    std::string Path(const std::string& way) const { return folder_.Path() + way; }
    bool Logged(std::string_view text) const { return log_.find(text) != std::string::npos; }

    // The files of a folder with their bytes.
    std::map<std::string, std::string> Contents(const std::string& way) const {
        std::map<std::string, std::string> contents;
        for (const std::string& name : Files::List(Path(way)))
            contents[name] = Files::Read(Path(way + "/" + name), 1 << 22);
        return contents;
    }

    // Calls `mishap` at the file operation with this number, counted from 0.
    static void AtOperation(int number, std::function<void()> mishap) {
        Files::SetChangeHook([=](std::string_view, const std::string&) mutable {
            if (number-- == 0)
                mishap();
        });
    }

private:
    TemporaryFolder folder_;
    std::string log_;
};

}  // namespace parapet
