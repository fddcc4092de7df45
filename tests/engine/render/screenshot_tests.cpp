// The window under a virtual X display with software GL: a test scene with meshes and a canvas
// is drawn, saved as a PNG, and the picture is checked where the scene says things are.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const fs::path& file) {
        data_.reset(stbi_load(file.string().c_str(), &w_, &h_, &n_, 4));
    }
    bool loaded() const { return data_ != nullptr; }
    int width() const { return w_; }
    int height() const { return h_; }
    // x, y from the top-left corner.
    Pixel at(int x, int y) const {
        const unsigned char* p = data_.get() + (size_t(y) * size_t(w_) + size_t(x)) * 4;
        return {p[0], p[1], p[2]};
    }
    int count(int x0, int y0, int x1, int y1, const std::function<bool(Pixel)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += test(at(x, y));
        }
        return n;
    }

private:
    struct Free {
        void operator()(unsigned char* p) const { stbi_image_free(p); }
    };
    std::unique_ptr<unsigned char, Free> data_;
    int w_ = 0, h_ = 0, n_ = 0;
};

bool near(Pixel p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

bool haveXvfb() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

// Runs a command on a fresh virtual display with software OpenGL and no sound device; its
// output goes to `log`. Cases run side by side, so each starts its search for a free display
// number elsewhere, and a display that failed to start is tried again.
int underXvfb(const std::string& command, const fs::path& log,
              const std::string& screen = "1280x720x24") {
    int status = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int first = 100 + int((getpid() * 7 + attempt * 131) % 800);
        std::string line = "LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -n " +
                           std::to_string(first) + " -s '-screen 0 " + screen + "' " + command +
                           " > '" + log.string() + "' 2>&1";
        int raw = std::system(line.c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        if (status == 0) break;
    }
    return status;
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

class WindowScreenshot : public testing::Test {
protected:
    void SetUp() override {
        if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
        // Cases may run at the same time, each in its own process: files of their own.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        shot_ = fs::path(testing::TempDir()) / (name + ".png");
        log_ = fs::path(testing::TempDir()) / (name + ".log");
        fs::remove(shot_);
    }
    void expectTheTestScene() {
        ASSERT_TRUE(fs::exists(shot_)) << "no screenshot; see " << log_;
        Picture pic(shot_);
        ASSERT_TRUE(pic.loaded());
        ASSERT_EQ(pic.width(), 1280);
        ASSERT_EQ(pic.height(), 720);
        // Not blank: the background, the ground, the lit cube and the UI make many colours.
        int bright = pic.count(0, 0, 1280, 720, [](Pixel p) { return p.r + p.g + p.b > 60; });
        EXPECT_GT(bright, 100000);
        // The magenta marker: 200 x 100 at 20 px from the top-left corner.
        for (auto [x, y] : {std::pair{21, 21}, {120, 70}, {218, 118}}) {
            Pixel p = pic.at(x, y);
            EXPECT_TRUE(near(p, 255, 0, 255))
                << x << "," << y << ": " << p.r << " " << p.g << " " << p.b;
        }
        EXPECT_FALSE(near(pic.at(230, 70), 255, 0, 255));
        // The bar at the bottom-right is filled to half from the left.
        EXPECT_TRUE(near(pic.at(960, 680), 0, 255, 0));
        EXPECT_FALSE(near(pic.at(1160, 680), 0, 255, 0, 60));
        // The label's white letters, centred at the top.
        int white =
            pic.count(340, 20, 940, 100, [](Pixel p) { return near(p, 255, 255, 255, 30); });
        EXPECT_GT(white, 300);
        EXPECT_EQ(pic.count(0, 300, 300, 340, [](Pixel p) { return near(p, 255, 255, 255, 30); }),
                  0);
        // The red cube in the middle, lit: red well above green and blue.
        int red = pic.count(540, 300, 740, 500,
                            [](Pixel p) { return p.r > 80 && p.r > 2 * p.g && p.r > 2 * p.b; });
        EXPECT_GT(red, 2000);
        // The blue sphere to its right.
        int blue = pic.count(740, 250, 1100, 550,
                             [](Pixel p) { return p.b > 80 && p.b > 2 * p.r && p.b > p.g; });
        EXPECT_GT(blue, 1000);
    }
    fs::path shot_, log_;
};

TEST_F(WindowScreenshot, TestSceneDrawsMeshesAndCanvas) {
    int status = underXvfb(std::string(RENDER_WINDOW_DRIVER) + " " + quoted(RENDER_TEST_ASSETS) +
                               " RenderTest 0.5 " + quoted(shot_),
                           log_);
    ASSERT_EQ(status, 0) << "see " << log_;
    expectTheTestScene();
}

// A depth-only weapon camera draws its layer over the world; the world camera leaves out the
// layers its mask drops; a blended object mixes with the sky gradient behind it, every frame.
TEST_F(WindowScreenshot, CamerasLayersSkyAndBlending) {
    int status = underXvfb(std::string(RENDER_WINDOW_DRIVER) + " " + quoted(RENDER_TEST_ASSETS) +
                               " LayersTest 0.5 " + quoted(shot_),
                           log_);
    ASSERT_EQ(status, 0) << "see " << log_;
    Picture pic(shot_);
    ASSERT_TRUE(pic.loaded());
    EXPECT_TRUE(near(pic.at(372, 360), 0, 255, 0));      // the gun, behind the wall
    EXPECT_TRUE(near(pic.at(150, 360), 128, 128, 128));  // the wall
    Pixel horizon = pic.at(1200, 355), top = pic.at(1200, 10);
    EXPECT_GT(top.b - top.r, horizon.b - horizon.r + 20);  // bluer overhead
    Pixel glass = pic.at(1014, 360);                       // half blue over the horizon
    EXPECT_NEAR(glass.r, horizon.r / 2, 12);
    EXPECT_NEAR(glass.b, (horizon.b + 255) / 2, 12);
    Pixel hidden = pic.at(640, 150);  // layer 9 is not drawn
    EXPECT_FALSE(hidden.r > 200 && hidden.g < 60) << hidden.r << " " << hidden.g;
}

// The game opens the window by default when a display is there.
TEST_F(WindowScreenshot, GameAppOpensTheWindowOnADisplay) {
    int status = underXvfb(std::string(GAME_APP) + " --assets " + quoted(RENDER_TEST_ASSETS) +
                               " --scene RenderTest --seconds 0.5 --screenshot " + quoted(shot_),
                           log_);
    ASSERT_EQ(status, 0) << "see " << log_;
    expectTheTestScene();
}

// --size opens the window at a phone's 20:9, and colour markup colours its letters: red then
// green on the left, the dropped bold tag leaves the right label white.
TEST_F(WindowScreenshot, GameAppTakesTheWindowSizeAndDrawsColourMarkup) {
    int status = underXvfb(std::string(GAME_APP) + " --assets " + quoted(RENDER_TEST_ASSETS) +
                               " --scene MarkupTest --size 2400x1080 --seconds 0.5 --screenshot " +
                               quoted(shot_),
                           log_, "2400x1080x24");
    ASSERT_EQ(status, 0) << "see " << log_;
    Picture pic(shot_);
    ASSERT_TRUE(pic.loaded());
    ASSERT_EQ(pic.width(), 2400);
    ASSERT_EQ(pic.height(), 1080);
    auto red = [](Pixel p) { return p.r > 150 && p.g < 60 && p.b < 60; };
    auto green = [](Pixel p) { return p.g > 150 && p.r < 60 && p.b < 60; };
    auto white = [](Pixel p) { return near(p, 255, 255, 255, 40); };
    // The canvas has no scaler, so the labels keep their pixel sizes at the screen's middle.
    const int top = 480, bottom = 600;
    EXPECT_GT(pic.count(20, top, 200, bottom, red), 400);
    EXPECT_GT(pic.count(280, top, 440, bottom, green), 400);
    EXPECT_EQ(pic.count(20, top, 500, bottom, white), 0);
    EXPECT_EQ(pic.count(280, top, 500, bottom, red), 0);
    EXPECT_GT(pic.count(2180, top, 2380, bottom, white), 400);
    EXPECT_EQ(pic.count(2180, top, 2380, bottom, red) + pic.count(2180, top, 2380, bottom, green),
              0);
}

}  // namespace
