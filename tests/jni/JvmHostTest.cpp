// The game library as the app's Java side meets it: loaded by a real JVM under -Xcheck:jni, started on an
// off-screen surface, played from the splash on, and handed touches, keys, the app's pause and the four call-backs.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run(const std::string& command) {
    Outcome result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), got);
    result.status = pclose(pipe);
    return result;
}

std::string shellQuoted(const std::string& text) {
    return "'" + text + "'";
}

// A library built with the sanitizers needs their runtimes loaded before the JVM, and must leave the JVM its own
// use of SIGSEGV and its own memory.
std::string sanitizerPreload() {
    Outcome needed = run("ldd " + shellQuoted(VELMORA_JNI_LIBRARY));
    std::istringstream lines(needed.output);
    std::string line, preload;
    while (std::getline(lines, line)) {
        if (line.find("libasan") == std::string::npos && line.find("libubsan") == std::string::npos) continue;
        size_t arrow = line.find("=> ");
        if (arrow == std::string::npos) continue;
        std::string path = line.substr(arrow + 3, line.find(' ', arrow + 3) - arrow - 3);
        preload += (preload.empty() ? "" : ":") + path;
    }
    if (preload.empty()) return {};
    return "LD_PRELOAD=" + shellQuoted(preload) +
           " ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0 ";
}

Outcome playOnHost(const std::string& host, const std::string& extraOptions = {}) {
    std::filesystem::path library(VELMORA_JNI_LIBRARY);
    std::string command = sanitizerPreload() + shellQuoted(VELMORA_JAVA) + " -Xcheck:jni " + extraOptions +
                          " -Dtracking.id=" + shellQuoted(VELMORA_EXPECTED_TRACKING_ID) +
                          " -Djava.library.path=" + shellQuoted(library.parent_path().string()) + " -cp " +
                          shellQuoted(std::string(VELMORA_JAVA_HOSTS) + "/" + host) + " check.HostCheck " +
                          shellQuoted(VELMORA_SOURCE_DIR "/assets") + " " + (host == "full" ? "full" : "lacking");
    return run(command);
}

// What -Xcheck:jni and the VM say when native code misuses JNI: a pending exception, a leaked local reference, an
// exception that escaped to the host.
void expectCleanJni(const Outcome& r) {
    for (const char* complaint : {"WARNING", "FATAL ERROR", "Exception in thread", "exceeds capacity"}) {
        EXPECT_EQ(r.output.find(complaint), std::string::npos) << complaint << " in:\n" << r.output;
    }
}

size_t at(const Outcome& r, const std::string& line) {
    return r.output.find(line);
}

TEST(JvmHost, FullHostGetsTheStartUpCallsAndTheSplashLeavesForTheTitle) {
    Outcome r = playOnHost("full");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(at(r, "host check passed"), std::string::npos) << r.output;
    expectCleanJni(r);
    // The banner that came before the surface found no scene; the one from another thread squeezed the splash.
    EXPECT_NE(at(r, "50 View Scale"), std::string::npos) << r.output;
    ASSERT_NE(at(r, "Scale : 0.900000"), std::string::npos) << r.output;
    EXPECT_LT(at(r, "Scale : 0.900000"), at(r, "89 View Scale"));
    EXPECT_EQ(r.output.find("Scale : 0.510000"), std::string::npos) << r.output;
    EXPECT_NE(at(r, "Sharing Done"), std::string::npos);
    // The app's pause, asked for on the frame loop's thread, does not wait for a frame that will not come.
    ASSERT_NE(at(r, "application did enter background"), std::string::npos) << r.output;
    EXPECT_LT(at(r, "application did enter background"), at(r, "host paused")) << r.output;
    // After its second the splash leaves for the title, which sends its screen name.
    EXPECT_NE(at(r, "host call: sendScreen Velmora : MainScreen"), std::string::npos) << r.output;
}

TEST(JvmHost, HostMethodsThatThrowLeaveTheGameGoing) {
    Outcome r = playOnHost("full", "-Dhost.throws=true");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(at(r, "host check passed"), std::string::npos) << r.output;
    EXPECT_NE(at(r, "the host threw while hideMore"), std::string::npos) << r.output;
    expectCleanJni(r);
}

class LackingHost : public testing::TestWithParam<const char*> {};

TEST_P(LackingHost, SkipsWhatIsMissingAndGoesOn) {
    Outcome r = playOnHost(GetParam());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(at(r, "host check passed"), std::string::npos) << r.output;
    EXPECT_NE(at(r, "Failed to find static method of setTrackerWithTrackingId"), std::string::npos) << r.output;
    EXPECT_NE(at(r, "89 View Scale"), std::string::npos) << r.output;
    expectCleanJni(r);
}

// "hollow": the host classes exist without their methods; "bare": only the bridge's natives and the surface.
INSTANTIATE_TEST_SUITE_P(JvmHost, LackingHost, testing::Values("hollow", "bare"));

TEST(JniLibrary, ExportsTheBridgeAndNothingElseAndNeedsNoWindowLibrary) {
    Outcome symbols = run("nm -D --defined-only " + shellQuoted(VELMORA_JNI_LIBRARY));
    ASSERT_EQ(symbols.status, 0) << symbols.output;
    std::set<std::string> exported;
    std::istringstream lines(symbols.output);
    std::string address, kind, name;
    while (lines >> address >> kind >> name) exported.insert(name);
    std::set<std::string> expected = {
        "JNI_OnLoad",
        "Java_com_Ostrivel_trelvik_jni_AndroidJNI_ScaleMyView",
        "Java_com_Ostrivel_trelvik_jni_AndroidJNI_isAdColonyAdAvailable",
        "Java_com_Ostrivel_trelvik_jni_AndroidJNI_AdColonyVideoShown",
        "Java_com_Ostrivel_trelvik_jni_AndroidJNI_saveShareCallback",
        "Java_org_trelvik_lib_TrelvikGoogleAnalytics_setTrackerWithTrackingIdJni",
        "Java_org_trelvik_lib_TrelvikGoogleAnalytics_sendScreenJni",
    };
    EXPECT_EQ(exported, expected);

    Outcome needed = run("objdump -p " + shellQuoted(VELMORA_JNI_LIBRARY));
    EXPECT_NE(needed.output.find("NEEDED"), std::string::npos) << needed.output;
    EXPECT_EQ(needed.output.find("SDL"), std::string::npos) << needed.output;
}

}  // namespace
