// Draws the program's pictures: the window backgrounds (blue sky with white clouds, 8-bit palette)
// and the program icon (a small count matrix, 16 colours). Run by the build:
//   tolvex_picturegen <output folder>
// writes main.png, startup.png, help.png and tolvex.png there. The output depends on nothing but
// the seeds below, so every build draws the same pictures.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(const Rgb& a, const Rgb& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float Smoothstep(float lo, float hi, float x)
{
    const float t = std::clamp((x - lo) / (hi - lo), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Value noise on a hashed lattice, a few octaves.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    float At(float x, float y) const
    {
        float sum = 0, amplitude = 0.5f, frequency = 1.0f / 48.0f;
        for (int octave = 0; octave < 5; ++octave) {
            sum += amplitude * Smooth(x * frequency, y * frequency, octave);
            amplitude *= 0.5f;
            frequency *= 2.0f;
        }
        return sum;  // about 0 .. 1
    }

private:
    float Lattice(int x, int y, int octave) const
    {
        std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u)
            ^ (static_cast<std::uint32_t>(y) * 0xd8163841u) ^ (static_cast<std::uint32_t>(octave) * 0xcb1ab31fu);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffffu) / 65535.0f;
    }

    float Smooth(float x, float y, int octave) const
    {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const float fx = Smoothstep(0, 1, x - x0), fy = Smoothstep(0, 1, y - y0);
        const float top = Lattice(x0, y0, octave) + (Lattice(x0 + 1, y0, octave) - Lattice(x0, y0, octave)) * fx;
        const float bottom =
            Lattice(x0, y0 + 1, octave) + (Lattice(x0 + 1, y0 + 1, octave) - Lattice(x0, y0 + 1, octave)) * fx;
        return top + (bottom - top) * fy;
    }

    std::uint32_t seed_;
};

// One puff of a cloud: an ellipse with a soft edge.
struct Puff {
    float x, y, rx, ry;
};

struct SkyScene {
    int width, height;
    std::uint32_t seed;
    int clouds;
};

// Random numbers from a fixed generator; the raw output only, so results match on every library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    float Between(float lo, float hi)
    {
        return lo + (hi - lo) * static_cast<float>(engine_() % 100000u) / 100000.0f;
    }

private:
    std::mt19937 engine_;
};

std::vector<Puff> MakeClouds(const SkyScene& scene)
{
    Dice dice(scene.seed);
    std::vector<Puff> puffs;
    const float w = static_cast<float>(scene.width), h = static_cast<float>(scene.height);
    for (int c = 0; c < scene.clouds; ++c) {
        // Clouds spread over the width, more of them in the lower half, smaller towards the top.
        const float cx = w * (c + dice.Between(0.15f, 0.85f)) / scene.clouds;
        const float cy = h * dice.Between(0.12f, 0.85f);
        const float size = w * dice.Between(0.08f, 0.14f) * (0.6f + 0.6f * cy / h);
        const int count = 6 + static_cast<int>(dice.Between(0, 6));
        for (int p = 0; p < count; ++p) {
            const float dx = dice.Between(-1.3f, 1.3f) * size;
            const float r = size * dice.Between(0.35f, 0.7f) * (1.0f - 0.35f * std::fabs(dx) / size);
            puffs.push_back({cx + dx, cy - dice.Between(0.0f, 0.8f) * r, r * 1.1f, r * 0.9f});
        }
    }
    return puffs;
}

// Renders the scene in full colour.
std::vector<Rgb> RenderSky(const SkyScene& scene)
{
    const std::vector<Puff> puffs = MakeClouds(scene);
    const Noise noise(scene.seed * 2654435761u + 7u);
    const Rgb zenith{38, 96, 196}, horizon{150, 196, 240};
    const Rgb white{255, 255, 255}, shade{176, 192, 214};

    std::vector<Rgb> pixels(static_cast<size_t>(scene.width) * scene.height);
    for (int y = 0; y < scene.height; ++y) {
        const float t = static_cast<float>(y) / (scene.height - 1);
        const Rgb sky = Mix(zenith, horizon, std::pow(t, 0.8f));
        for (int x = 0; x < scene.width; ++x) {
            float density = 0, lightness = 0, weight = 0;
            for (const Puff& p : puffs) {
                const float dx = (x - p.x) / p.rx, dy = (y - p.y) / p.ry;
                const float d = 1.0f - (dx * dx + dy * dy);
                if (d <= -0.6f)
                    continue;
                // Flat bottoms: a puff fades fast below its centre.
                const float bottom = dy > 0.35f ? std::exp(-(dy - 0.35f) * 6.0f) : 1.0f;
                const float v = std::max(0.0f, d + 0.6f) * bottom;
                density += v;
                lightness += v * std::clamp(0.65f - dy * 0.5f, 0.0f, 1.0f);
                weight += v;
            }
            const float n = noise.At(static_cast<float>(x), static_cast<float>(y));
            const float alpha = Smoothstep(0.55f, 1.05f, density * (0.55f + 0.9f * n));
            const float light = weight > 0 ? std::clamp(lightness / weight + 0.25f * n, 0.0f, 1.0f) : 1.0f;
            const Rgb cloud = Mix(shade, white, light);
            pixels[static_cast<size_t>(y) * scene.width + x] = Mix(sky, cloud, alpha);
        }
    }
    return pixels;
}

float Distance2(const Rgb& a, const Rgb& b)
{
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr * 0.3f + dg * dg * 0.59f + db * db * 0.11f;
}

int Nearest(const std::vector<Rgb>& palette, const Rgb& c)
{
    int best = 0;
    float bestDistance = Distance2(palette[0], c);
    for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
        const float d = Distance2(palette[i], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// A palette for the picture: k-means over a sample of its pixels.
std::vector<Rgb> ChoosePalette(const std::vector<Rgb>& pixels, int colours, std::uint32_t seed)
{
    std::mt19937 engine(seed);
    std::vector<Rgb> sample;
    const size_t step = std::max<size_t>(1, pixels.size() / 24000);
    for (size_t i = 0; i < pixels.size(); i += step)
        sample.push_back(pixels[i]);

    std::vector<Rgb> palette;
    for (int i = 0; i < colours; ++i)
        palette.push_back(sample[engine() % sample.size()]);

    std::vector<int> owner(sample.size());
    for (int round = 0; round < 12; ++round) {
        for (size_t i = 0; i < sample.size(); ++i)
            owner[i] = Nearest(palette, sample[i]);
        std::vector<Rgb> sum(colours, Rgb{0, 0, 0});
        std::vector<int> count(colours, 0);
        for (size_t i = 0; i < sample.size(); ++i) {
            Rgb& s = sum[owner[i]];
            s.r += sample[i].r;
            s.g += sample[i].g;
            s.b += sample[i].b;
            ++count[owner[i]];
        }
        for (int k = 0; k < colours; ++k) {
            if (count[k] > 0)
                palette[k] = {sum[k].r / count[k], sum[k].g / count[k], sum[k].b / count[k]};
            else
                palette[k] = sample[engine() % sample.size()];  // an empty cluster starts again
        }
    }
    return palette;
}

QRgb ToQRgb(const Rgb& c)
{
    auto channel = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// Maps the pixels to the palette with Floyd-Steinberg error diffusion.
QImage ToIndexed(std::vector<Rgb> pixels, int width, int height, const std::vector<Rgb>& palette)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb& c : palette)
        table.append(ToQRgb(c));
    image.setColorTable(table);

    auto spread = [&](int x, int y, const Rgb& error, float share) {
        if (x < 0 || x >= width || y >= height)
            return;
        Rgb& p = pixels[static_cast<size_t>(y) * width + x];
        p.r += error.r * share;
        p.g += error.g * share;
        p.b += error.b * share;
    };
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const Rgb wanted = pixels[static_cast<size_t>(y) * width + x];
            const int index = Nearest(palette, wanted);
            line[x] = static_cast<uchar>(index);
            const Rgb& got = palette[index];
            const Rgb error{wanted.r - got.r, wanted.g - got.g, wanted.b - got.b};
            spread(x + 1, y, error, 7.0f / 16);
            spread(x - 1, y + 1, error, 3.0f / 16);
            spread(x, y + 1, error, 5.0f / 16);
            spread(x + 1, y + 1, error, 1.0f / 16);
        }
    }
    return image;
}

QImage SkyPicture(const SkyScene& scene)
{
    const std::vector<Rgb> pixels = RenderSky(scene);
    const std::vector<Rgb> palette = ChoosePalette(pixels, 236, scene.seed + 1);
    return ToIndexed(pixels, scene.width, scene.height, palette);
}

// The 16 colours of the standard VGA palette.
const QList<QRgb> kVga16 = {
    qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
enum Vga : uchar {
    Black = 0, DarkRed = 1, DarkGreen = 2, Olive = 3, Navy = 4, Silver = 7, Grey = 8,
    Red = 9, Green = 10, Yellow = 11, Blue = 12, White = 15
};

// The program icon: a count matrix of four rows (A, C, G, T) and five positions on a navy tile;
// strong cells in the bright colour of their base, weak ones in the dark one.
QImage IconPicture()
{
    QImage image(32, 32, QImage::Format_Indexed8);
    image.setColorTable(kVga16);
    image.fill(Navy);

    auto box = [&](int left, int top, int width, int height, uchar colour) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                image.setPixel(x, y, colour);
    };
    // Frame.
    box(0, 0, 32, 1, Silver);
    box(0, 31, 32, 1, Grey);
    box(0, 0, 1, 32, Silver);
    box(31, 0, 1, 32, Grey);

    const uchar bright[4] = {Green, Blue, Yellow, Red};
    const uchar dark[4] = {DarkGreen, Navy, Olive, DarkRed};
    // Which base is strong at each position (the consensus), and a second strong one at some.
    constexpr int positions = 5;
    const int consensus[positions] = {0, 3, 2, 1, 0};
    const int second[positions] = {-1, -1, 0, -1, 3};

    const int left = 4, top = 4, cell = 4, gap = 1;
    // Grid background in grey so that the cells read as a table.
    box(left - 1, top - 1, positions * (cell + gap) + 1, 4 * (cell + gap) + 1, Grey);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < positions; ++col) {
            const bool strong = consensus[col] == row || second[col] == row;
            const uchar colour = strong ? bright[row] : dark[row];
            box(left + col * (cell + gap), top + row * (cell + gap), cell, cell, colour);
        }
    }
    // Below the matrix: the consensus as a strip of coloured bases on a white rule.
    box(left - 1, 25, positions * (cell + gap) + 1, 1, White);
    for (int col = 0; col < positions; ++col)
        box(left + col * (cell + gap), 27, cell, 2, bright[consensus[col]]);
    return image;
}

bool Save(const QImage& image, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "tolvex_picturegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tolvex_picturegen <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "tolvex_picturegen: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = Save(SkyPicture({640, 480, 1201u, 5}), folder, "main.png");
    ok = Save(SkyPicture({536, 259, 2207u, 4}), folder, "startup.png") && ok;
    ok = Save(SkyPicture({541, 432, 3301u, 4}), folder, "help.png") && ok;
    ok = Save(IconPicture(), folder, "tolvex.png") && ok;
    return ok ? 0 : 1;
}
