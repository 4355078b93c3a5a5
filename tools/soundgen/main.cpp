// Stand-in sounds: every name of the list becomes <name>.wav (16-bit mono PCM). What a sound
// is made of follows from words in its name; a hash of the name varies pitch and length, so
// no two are alike. Deterministic: the same list always gives the same bytes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Small seeded generator (xorshift32), so the output never depends on the library.
class Rng {
  public:
    explicit Rng(uint32_t seed) : _s(seed ? seed : 1) {}
    uint32_t next() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return _s;
    }
    double unit() { return (next() >> 8) / double(1 << 24); }  // [0, 1)
    double signedUnit() { return unit() * 2 - 1; }

  private:
    uint32_t _s;
};

using Buffer = std::vector<double>;

Buffer silence(double seconds) {
    return Buffer(static_cast<size_t>(seconds * RATE), 0.0);
}

double env(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

void addTone(Buffer& b, double start, double len, double f0, double f1, double amp, double attack,
             double decay, int harmonics = 1) {
    size_t s = static_cast<size_t>(start * RATE);
    size_t n = static_cast<size_t>(len * RATE);
    double phase = 0;
    for (size_t i = 0; i < n && s + i < b.size(); ++i) {
        double t = double(i) / RATE;
        double f = f0 + (f1 - f0) * (t / len);
        phase += 2 * PI * f / RATE;
        double v = 0;
        for (int h = 1; h <= harmonics; ++h) v += std::sin(phase * h) / h;
        double tail = std::min(1.0, (len - t) * 200);  // no click at the end
        b[s + i] += amp * v * env(t, attack, decay) * tail;
    }
}

// Noise through a one-pole low-pass (cut 0..1) and optional high-pass.
void addNoise(Buffer& b, Rng& rng, double start, double len, double amp, double lowCut,
              double highCut, double attack, double decay, double crackle = 0) {
    size_t s = static_cast<size_t>(start * RATE);
    size_t n = static_cast<size_t>(len * RATE);
    double lp = 0, hpIn = 0, hp = 0;
    for (size_t i = 0; i < n && s + i < b.size(); ++i) {
        double t = double(i) / RATE;
        double x = rng.signedUnit();
        if (crackle > 0 && rng.unit() < crackle) x *= 6;
        lp += lowCut * (x - lp);
        hp = highCut * (hp + lp - hpIn);
        hpIn = lp;
        double v = highCut > 0 ? hp : lp;
        double tail = std::min(1.0, (len - t) * 100);
        b[s + i] += amp * v * env(t, attack, decay) * tail;
    }
}

bool has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

Buffer effect(const std::string& name) {
    uint32_t h = fnv1a(name);
    Rng rng(h);
    double vary = 0.8 + 0.4 * ((h >> 4) % 1000) / 1000.0;  // 0.8 .. 1.2
    double base = 300 * vary;
    Buffer b;

    if (has(name, "OIL") || has(name, "STEAM") || has(name, "SPRAY") || has(name, "BURNER")) {
        // Sizzle: bright crackling noise.
        b = silence(1.2 * vary);
        bool soft = has(name, "STEAM") || has(name, "BURNER");
        addNoise(b, rng, 0, b.size() / double(RATE), soft ? 0.5 : 0.35, soft ? 0.3 : 0.9, 0.9, 0.05,
                 2.0, soft ? 0 : 0.01);
        if (has(name, "BURNER")) addTone(b, 0, 0.3, 90, 60, 0.3, 0.01, 0.15);
    } else if (has(name, "POUR") || has(name, "WATER") || has(name, "WRING") || has(name, "WASH")) {
        // Pour: dark noise with a slow gurgle.
        b = silence(has(name, "DROP") ? 0.25 : 1.0 * vary);
        double len = b.size() / double(RATE);
        addNoise(b, rng, 0, len, 0.8, 0.08 * vary, 0, 0.08, len);
        for (double t = 0; t < len - 0.1; t += 0.09 + 0.05 * rng.unit()) {
            addTone(b, t, 0.08, base * 1.5, base * 2.5, 0.15, 0.005, 0.03);
        }
    } else if (has(name, "DROP") || has(name, "BOIL") || has(name, "BEAN")) {
        // Drips and bubbles: pitch-rising blips.
        b = silence(has(name, "BOIL") ? 1.5 : 0.35);
        double len = b.size() / double(RATE);
        int count = has(name, "BOIL") ? 14 : (has(name, "POWDER") ? 5 : 2);
        for (int i = 0; i < count; ++i) {
            double t = (len - 0.12) * i / count + 0.02 * rng.unit();
            double f = base * (1.5 + rng.unit());
            addTone(b, t, 0.1, f, f * 1.8, 0.4, 0.003, 0.04);
        }
        if (has(name, "POWDER")) addNoise(b, rng, 0, len, 0.3, 0.5, 0.7, 0.01, 0.15);
    } else if (has(name, "CUT") || has(name, "CHOP") || has(name, "KNIFE") ||
               has(name, "SCISSORS") || has(name, "PEEL") || has(name, "LETTUCE") ||
               has(name, "EGG_BREAK")) {
        // Chop: a knock and a short crunchy burst.
        b = silence(0.25 * vary);
        addTone(b, 0, 0.08, base * 0.6, base * 0.3, 0.6, 0.001, 0.02);
        addNoise(b, rng, 0.005, 0.2, 0.6, has(name, "LETTUCE") ? 0.9 : 0.5, 0.8, 0.002, 0.03,
                 has(name, "EGG") ? 0.05 : 0);
        if (has(name, "SCISSORS")) addNoise(b, rng, 0.12, 0.1, 0.5, 0.9, 0.9, 0.002, 0.02);
    } else if (has(name, "GRIND") || has(name, "MACHINE") || has(name, "MIX")) {
        // Machines and stirring: a buzzing, wobbling hum.
        b = silence(has(name, "END") || has(name, "START") ? 0.5 : 1.2);
        double len = b.size() / double(RATE);
        double f = (has(name, "HIGH") || has(name, "OUT")) ? base * 0.9 : base * 0.4;
        double f1 = has(name, "START") ? f * 1.3 : (has(name, "END") ? f * 0.6 : f);
        addTone(b, 0, len, f, f1, 0.35, 0.03, len, 6);
        addNoise(b, rng, 0, len, 0.2, 0.3, 0.6, 0.03, len);
    } else if (has(name, "OVEN") || has(name, "TIMER") || has(name, "PROGRESS") ||
               has(name, "LOADING")) {
        // Ticks and beeps.
        b = silence(0.6);
        int beeps = has(name, "TIMER") ? 4 : (has(name, "END") ? 3 : 2);
        for (int i = 0; i < beeps; ++i) {
            addTone(b, i * 0.14, 0.1, base * 3, base * 3, 0.35, 0.002, 0.05, 2);
        }
    } else if (has(name, "COIN") || has(name, "COMPLETE") || has(name, "WIN") ||
               has(name, "HEART") || has(name, "SAVE") || has(name, "SUCCESS") ||
               has(name, "GOOD") || has(name, "BUY") || has(name, "LIKE") || has(name, "SCENE")) {
        // Chimes: a rising arpeggio of bell partials.
        int notes = has(name, "MANY") || has(name, "WIN") || has(name, "COMPLETE") ? 5 : 3;
        b = silence(0.25 + notes * 0.1 + 0.5);
        const double steps[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
        for (int i = 0; i < notes; ++i) {
            double f = base * 2 * steps[i];
            addTone(b, i * 0.09, 0.6, f, f, 0.3, 0.002, 0.18);
            addTone(b, i * 0.09, 0.4, f * 2.76, f * 2.76, 0.08, 0.002, 0.08);
        }
    } else if (has(name, "BAD") || has(name, "HIT")) {
        // Dull thud or sour buzz.
        b = silence(0.45);
        bool buzz = has(name, "BAD");
        addTone(b, 0, 0.4, buzz ? 160 : base * 0.5, buzz ? 110 : base * 0.2, 0.5, 0.005,
                buzz ? 0.2 : 0.06, buzz ? 5 : 1);
    } else if (has(name, "EAT")) {
        // Munching: a few crunchy bites.
        b = silence(0.6);
        for (int i = 0; i < 3; ++i) addNoise(b, rng, i * 0.18, 0.12, 0.6, 0.4, 0.6, 0.005, 0.04);
    } else if (has(name, "DOOR") || has(name, "COVER") || has(name, "IRON") ||
               has(name, "CAMERA")) {
        // Metal and mechanisms: clank, creak or shutter.
        b = silence(0.5);
        if (has(name, "CAMERA")) {
            addNoise(b, rng, 0, 0.04, 0.7, 0.9, 0.9, 0.001, 0.01);
            addNoise(b, rng, 0.12, 0.05, 0.7, 0.9, 0.9, 0.001, 0.015);
        } else if (has(name, "DOOR")) {
            addTone(b, 0, 0.45, base * 0.7, base * 1.1, 0.3, 0.02, 0.3, 7);
        } else {
            double f = has(name, "CLOSE") ? base * 1.2 : base * 1.7;
            addTone(b, 0, 0.45, f, f, 0.3, 0.001, 0.1);
            addTone(b, 0, 0.45, f * 2.4, f * 2.4, 0.2, 0.001, 0.07);
        }
    } else if (has(name, "POP") || has(name, "PHOTO") || has(name, "HOOK") || has(name, "PUT") ||
               has(name, "TOUCH") || has(name, "EGG")) {
        // Pop: a quick downward (open, in) or upward (close, out) sweep.
        b = silence(0.15 * vary);
        bool up = has(name, "CLOSE") || has(name, "OUT");
        double f = base * (has(name, "PUT") ? 0.8 : 2.0);
        addTone(b, 0, b.size() / double(RATE), up ? f * 0.6 : f * 1.6, up ? f * 1.6 : f * 0.6, 0.6,
                0.002, 0.04);
    } else {
        // Click (buttons, set, unset and the rest): a very short tick.
        b = silence(0.06 * vary);
        double f = has(name, "UNSET") ? base * 2 : base * 4;
        addTone(b, 0, 0.05, f, f * 0.7, 0.5, 0.001, 0.012);
        addNoise(b, rng, 0, 0.02, 0.3, 0.9, 0.9, 0.001, 0.004);
    }
    return b;
}

Buffer interfaceSound(int index) {
    Buffer b;
    if (index == 0) {  // pop
        b = silence(0.12);
        addTone(b, 0, 0.12, 900, 400, 0.6, 0.002, 0.035);
    } else if (index == 1) {  // click
        b = silence(0.05);
        addTone(b, 0, 0.05, 1800, 1500, 0.5, 0.001, 0.01);
    } else {  // warning: two low buzzes
        b = silence(0.45);
        addTone(b, 0, 0.18, 330, 330, 0.4, 0.005, 0.12, 4);
        addTone(b, 0.22, 0.18, 262, 262, 0.4, 0.005, 0.12, 4);
    }
    return b;
}

// A short loop: a seeded melody over a bass line and a soft beat, every note ending inside
// the loop so that it repeats without a seam.
Buffer music(int index) {
    const double bpms[] = {112, 96, 104, 120, 132, 88};
    const double roots[] = {261.63, 220.0, 293.66, 246.94, 329.63, 196.0};
    const int major[] = {0, 2, 4, 7, 9, 12, 14};  // pentatonic
    const int minor[] = {0, 3, 5, 7, 10, 12, 15};
    const int* scale = (index % 2) ? minor : major;
    double beat = 60.0 / bpms[index];
    int beats = 16;
    Buffer b = silence(beat * beats);
    Rng rng(fnv1a("music") + index * 7919);
    double root = roots[index];
    int harmonics = 1 + index % 3;
    for (int i = 0; i < beats * 2; ++i) {  // eighth notes
        if (rng.unit() < 0.2) continue;
        int degree = scale[rng.next() % 7];
        double f = root * std::pow(2.0, degree / 12.0) * 2;
        addTone(b, i * beat / 2, beat / 2 * 0.95, f, f, 0.18, 0.01, beat * 0.4, harmonics);
    }
    const int bassLine[] = {0, 0, 3, 4};
    for (int bar = 0; bar < beats / 4; ++bar) {
        double f = root / 2 * std::pow(2.0, scale[bassLine[(bar + index) % 4]] / 12.0);
        addTone(b, bar * 4 * beat, 4 * beat * 0.97, f, f, 0.2, 0.02, beat * 2, 2);
    }
    for (int i = 0; i < beats; ++i) {
        if (i % 2 == 0) addTone(b, i * beat, 0.15, 120, 50, 0.35, 0.001, 0.05);
        if (index >= 3 || i % 2 == 1)
            addNoise(b, rng, i * beat + beat / 2, 0.05, 0.12, 0.9, 0.9, 0.001, 0.012);
    }
    return b;
}

bool writeWav(const std::filesystem::path& path, const Buffer& b) {
    double peak = 1e-9;
    for (double v : b) peak = std::max(peak, std::abs(v));
    double gain = 0.8 / peak;
    std::vector<int16_t> pcm(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(b[i] * gain, -1.0, 1.0) * 32767));
    }
    auto le32 = [](std::ofstream& o, uint32_t v) {
        char c[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        o.write(c, 4);
    };
    auto le16 = [](std::ofstream& o, uint16_t v) {
        char c[2] = {char(v), char(v >> 8)};
        o.write(c, 2);
    };
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary);
        if (!o) return false;
        uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
        o.write("RIFF", 4);
        le32(o, 36 + data);
        o.write("WAVEfmt ", 8);
        le32(o, 16);
        le16(o, 1);  // PCM
        le16(o, 1);  // mono
        le32(o, RATE);
        le32(o, RATE * 2);
        le16(o, 2);
        le16(o, 16);
        o.write("data", 4);
        le32(o, data);
        for (int16_t s : pcm) le16(o, static_cast<uint16_t>(s));
        if (!o) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundgen NAMES_FILE OUTPUT_DIR\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "soundgen: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::string line;
    int written = 0;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        bool plain = std::all_of(line.begin(), line.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        if (!plain) {
            std::cerr << "soundgen: bad name '" << line << "'\n";
            return 1;
        }
        Buffer b;
        if (line.rfind("csound", 0) == 0 && line.size() == 7) {
            b = interfaceSound(std::clamp(line[6] - '0', 0, 2));
        } else if (line.rfind("music", 0) == 0 && line.size() == 6) {
            b = music(std::clamp(line[5] - '0', 0, 5));
        } else {
            b = effect(line);
        }
        if (!writeWav(out / (line + ".wav"), b)) {
            std::cerr << "soundgen: cannot write " << line << "\n";
            return 1;
        }
        ++written;
    }
    std::cout << "soundgen: " << written << " sounds\n";
    return 0;
}
