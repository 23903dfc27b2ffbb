// soundgen: synthesises every sound and piece of music of Wayhome and writes them as
// 16-bit mono 44.1 kHz WAV files. Nothing is sampled: each sound is built from
// oscillators, envelopes and filtered noise, and every random choice comes from a
// generator seeded with the sound's name, so the files are the same on every run.
//
//   soundgen OUT_DIR [NAME...]   write NAME.wav (all sounds without names) into OUT_DIR
//   soundgen --list              print the names of all sounds
//
// The game is for small children, so everything stays soft: low-passed noise, sine and
// triangle tones, slow attacks on music, and no sound peaks above -3 dBFS.

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Samples = std::vector<float>;

int toSample(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double semitones(double st) { return std::pow(2.0, st / 12.0); }

double midiToHz(int midi) { return 440.0 * semitones(midi - 69); }

// ---------------------------------------------------------------------------------------
// Randomness: our own generator, because the standard distributions may differ between
// library versions and the files must not.

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        // splitmix64: small, fast and good enough for noise.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// In [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    /// In [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    /// White noise sample in [-1, 1).
    double bipolar() { return 2.0 * uniform() - 1.0; }

private:
    uint64_t state_;
};

uint64_t hashName(std::string_view name) {
    uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

// ---------------------------------------------------------------------------------------
// Oscillators. A table sine keeps the many additive voices cheap: all sounds together
// must render in well under two seconds.

class SineTable {
public:
    SineTable() {
        for (int i = 0; i <= kSize; ++i)
            table_[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    }
    /// sin(2π·cycles), linearly interpolated (error below -120 dB).
    double operator()(double cycles) const {
        double x = (cycles - std::floor(cycles)) * kSize;
        auto i = static_cast<size_t>(x);
        double frac = x - static_cast<double>(i);
        return table_[i] + (table_[i + 1] - table_[i]) * frac;
    }

private:
    static constexpr int kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

const SineTable sine;

enum class Wave { Sine, Triangle, SoftSquare, Warm };

double waveAt(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return sine(phase);
        case Wave::Triangle: {
            // Harmonics fall as 1/n², so the plain shape barely aliases at our pitches.
            double p = phase - std::floor(phase);
            return 1.0 - 4.0 * std::abs(p - 0.5);
        }
        case Wave::SoftSquare:
            // A saturated sine: square-like body with rounded, band-limited edges.
            return std::tanh(2.5 * sine(phase)) / std::tanh(2.5);
        case Wave::Warm:
            return (sine(phase) + 0.35 * sine(2.0 * phase) + 0.12 * sine(3.0 * phase)) / 1.3;
    }
    return 0.0;
}

// ---------------------------------------------------------------------------------------
// Filters.

class OnePoleLowpass {
public:
    void setCutoff(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }
    double process(double x) {
        z_ += a_ * (x - z_);
        return z_;
    }

private:
    double a_ = 1.0;
    double z_ = 0.0;
};

enum class Filter { Lowpass, Bandpass };

/// Second-order filter after the well-known audio EQ cookbook formulas.
class Biquad {
public:
    void set(Filter kind, double hz, double q) {
        hz = std::clamp(hz, 10.0, 0.45 * kSampleRate);
        double w = kTwoPi * hz / kSampleRate;
        double cw = std::cos(w);
        double alpha = std::sin(w) / (2.0 * q);
        double a0 = 1.0 + alpha;
        switch (kind) {
            case Filter::Lowpass:
                b0_ = b2_ = (1.0 - cw) / 2.0;
                b1_ = 1.0 - cw;
                break;
            case Filter::Bandpass:  // peak gain 1
                b0_ = alpha;
                b1_ = 0.0;
                b2_ = -alpha;
                break;
        }
        b0_ /= a0;
        b1_ /= a0;
        b2_ /= a0;
        a1_ = -2.0 * cw / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double process(double x) {
        double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// ---------------------------------------------------------------------------------------
// Envelopes and curves.

/// Attack and release are raised-cosine ramps so that no voice starts or stops with a
/// step; decay falls exponentially (time constant `decay`) towards `sustain`.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;

    /// Level at time t of a note held for `length` seconds (release follows).
    double at(double t, double length) const {
        if (t < 0.0) return 0.0;
        if (t >= length)
            return t >= length + release ? 0.0 : held(length) * 0.5 * (1.0 + std::cos(kPi * (t - length) / release));
        return held(t);
    }
    double total(double length) const { return length + release; }

private:
    double held(double t) const {
        if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
        if (sustain >= 1.0) return 1.0;
        return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    }
};

/// A plucked or struck note: quick attack, exponential decay, short taper at the end.
Envelope strike(double attack, double decay, double release = 0.05) { return {attack, decay, 0.0, release}; }

/// Piecewise-linear breakpoints (time in seconds, value); constant outside.
class Curve {
public:
    Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
    double at(double t) const {
        if (t <= points_.front().first) return points_.front().second;
        for (size_t i = 1; i < points_.size(); ++i) {
            if (t < points_[i].first) {
                auto [t0, v0] = points_[i - 1];
                auto [t1, v1] = points_[i];
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
            }
        }
        return points_.back().second;
    }

private:
    std::vector<std::pair<double, double>> points_;
};

double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// ---------------------------------------------------------------------------------------
// Voices. Each adds itself into a buffer at a start time; samples past the end are
// dropped, so a buffer's length is the sound's length.

void addAt(Samples& out, int index, double value) {
    if (index >= 0 && static_cast<size_t>(index) < out.size())
        out[static_cast<size_t>(index)] += static_cast<float>(value);
}

/// The core of every tonal voice: a phase-continuous oscillator whose frequency and
/// gain are functions of the time since the voice began.
template <class FreqFn, class GainFn>
void addOscillator(Samples& out, double start, double length, Wave wave, FreqFn freqAt, GainFn gainAt) {
    int first = toSample(start);
    int count = toSample(length);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        addAt(out, first + i, gainAt(t) * waveAt(wave, phase));
        phase += freqAt(t) / kSampleRate;
    }
}

struct Tone {
    double freq = 440.0;
    double endFreq = 0.0;  // 0 keeps the pitch; otherwise an exponential glide
    double glide = 0.0;    // glide time; 0 glides over the whole held length
    double length = 0.2;   // held length; the release follows
    Wave wave = Wave::Sine;
    Envelope env;
    double gain = 1.0;
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
};

void addTone(Samples& out, double start, const Tone& tone) {
    double glide = tone.glide > 0.0 ? tone.glide : tone.length;
    double ratio = tone.endFreq > 0.0 ? tone.endFreq / tone.freq : 1.0;
    auto freqAt = [&](double t) {
        double f = tone.freq * std::pow(ratio, std::min(1.0, t / glide));
        if (tone.vibratoHz > 0.0) f *= semitones(tone.vibratoSemitones * sine(tone.vibratoHz * t));
        return f;
    };
    auto gainAt = [&](double t) { return tone.gain * tone.env.at(t, tone.length); };
    addOscillator(out, start, tone.env.total(tone.length), tone.wave, freqAt, gainAt);
}

/// Filtered white noise whose filter frequency and gain follow functions of time.
template <class FreqFn, class GainFn>
void addNoise(Samples& out, double start, double length, Filter kind, double q, FreqFn freqAt, GainFn gainAt,
              Rng& rng) {
    int first = toSample(start);
    int count = toSample(length);
    Biquad filter;
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        if (i % 32 == 0)  // a sweeping filter only needs new coefficients now and then
            filter.set(kind, freqAt(t), q);
        addAt(out, first + i, gainAt(t) * filter.process(rng.bipolar()));
    }
}

struct NoiseBurst {
    double length = 0.1;
    Envelope env;
    Filter kind = Filter::Lowpass;
    double freq = 1000.0;
    double endFreq = 0.0;  // 0 keeps the filter still; otherwise an exponential sweep
    double q = 0.707;
    double gain = 1.0;
};

void addNoiseBurst(Samples& out, double start, const NoiseBurst& burst, Rng& rng) {
    double total = burst.env.total(burst.length);
    double ratio = burst.endFreq > 0.0 ? burst.endFreq / burst.freq : 1.0;
    addNoise(
        out, start, total, burst.kind, burst.q,
        [&](double t) { return burst.freq * std::pow(ratio, std::min(1.0, t / total)); },
        [&](double t) { return burst.gain * burst.env.at(t, burst.length); }, rng);
}

/// One exponentially dying sine: the partial of a struck or plucked note. The music is
/// made of tens of thousands of these, so the sine comes from the two-term recurrence
/// sin(w(n+1)) = 2cos(w)·sin(wn) - sin(w(n-1)) and the decay is a running product.
void addPartial(Samples& out, double start, double freq, double gain, double attack, double decay) {
    constexpr double kTimeConstants = 4.5;  // about -40 dB, then a short taper to zero
    int first = toSample(start);
    int attackSamples = std::max(1, toSample(attack));
    int count = attackSamples + toSample(decay * kTimeConstants);
    count = std::min(count, static_cast<int>(out.size()) - first);
    if (first < 0 || count <= 0) return;
    int taper = std::max(1, count / 8);
    double factor = std::exp(-1.0 / (decay * kSampleRate));
    double w = kTwoPi * freq / kSampleRate;
    double twoCos = 2.0 * std::cos(w);
    double previous = -std::sin(w), current = 0.0;
    double level = gain;
    float* dest = out.data() + first;
    for (int i = 0; i < count; ++i) {
        double amp = level;
        if (i < attackSamples)
            amp *= 0.5 - 0.5 * std::cos(kPi * i / attackSamples);
        else
            level *= factor;
        if (i >= count - taper) amp *= static_cast<double>(count - i) / taper;
        dest[i] += static_cast<float>(amp * current);
        double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
}

/// A struck metal tine: a few partials, the upper ones dying first. Music-box melody,
/// chimes, sparkles.
void addBell(Samples& out, double start, double freq, double gain, double decay = 0.8) {
    struct Partial {
        double ratio, amp, decayScale;
    };
    static constexpr std::array<Partial, 4> partials{
        {{1.0, 1.0, 1.0}, {2.0, 0.22, 0.45}, {3.0, 0.07, 0.3}, {4.16, 0.06, 0.12}}};
    for (const Partial& p : partials)
        if (freq * p.ratio < 12000.0) addPartial(out, start, freq * p.ratio, gain * p.amp, 0.002, decay * p.decayScale);
}

/// A soft plucked string (harp, guitar): harmonics 1/n, the higher ones fading faster.
void addPluck(Samples& out, double start, double freq, double gain, double decay = 0.6, double brightness = 0.5) {
    for (int n = 1; n <= 8 && freq * n < 8000.0; ++n)
        addPartial(out, start, freq * n, gain * std::pow(brightness, n - 1) / n, 0.004, decay / (1.0 + 0.6 * (n - 1)));
}

/// A sustained warm pad note: two slightly detuned triangles over a sine, low-passed.
void addPad(Samples& out, double start, double freq, double length, double gain, double cutoff = 1400.0) {
    Envelope env{.attack = std::min(0.8, length * 0.4), .decay = 1.0, .sustain = 1.0, .release = 0.9};
    double total = env.total(length);
    int first = toSample(start);
    int count = toSample(total);
    OnePoleLowpass lp;
    lp.setCutoff(cutoff);
    double p1 = 0.0, p2 = 0.37, p3 = 0.0;
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double v = 0.35 * waveAt(Wave::Triangle, p1) + 0.35 * waveAt(Wave::Triangle, p2) + 0.5 * sine(p3);
        addAt(out, first + i, gain * env.at(t, length) * lp.process(v));
        p1 += freq * 1.0025 / kSampleRate;
        p2 += freq * 0.9975 / kSampleRate;
        p3 += freq / kSampleRate;
    }
}

/// A soft round bass note.
void addBass(Samples& out, double start, double freq, double length, double gain) {
    Tone tone{.freq = freq, .length = length, .wave = Wave::Warm, .env = {0.01, 1.2, 0.2, 0.3}, .gain = gain};
    addTone(out, start, tone);
}

/// A bird's chirp: a whistle gliding from `from` through `peak` to `to`, with a little
/// phase modulation for brightness.
struct Chirp {
    double length = 0.08;
    double from = 3000.0;
    double peak = 4500.0;
    double to = 3500.0;
    double peakAt = 0.5;  // where in the chirp the peak pitch falls (0..1)
    double gain = 1.0;
    double fmIndex = 0.3;
};

void addChirp(Samples& out, double start, const Chirp& c) {
    int first = toSample(start);
    int count = toSample(c.length);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        double u = static_cast<double>(i) / count;
        double f = u < c.peakAt ? c.from * std::pow(c.peak / c.from, smoothstep(u / c.peakAt))
                                : c.peak * std::pow(c.to / c.peak, smoothstep((u - c.peakAt) / (1.0 - c.peakAt)));
        double amp = std::pow(std::sin(kPi * u), 1.5);
        double modulator = c.fmIndex * sine(2.0 * phase);
        addAt(out, first + i, c.gain * amp * sine(phase + modulator / kTwoPi));
        phase += f / kSampleRate;
    }
}

/// A voiced animal call (bark, croak): harmonics of a moving pitch, each weighted by two
/// formant resonances, so the vowel can move while the pitch does.
struct Voiced {
    double length = 0.2;
    Curve pitch{{0.0, 400.0}};
    Curve formant1{{0.0, 700.0}};
    double formant2 = 1400.0;
    Curve amp{{0.0, 1.0}};
    double pulseHz = 0.0;  // > 0 chops the call into pulses (a croak)
    double gain = 1.0;
};

double formantWeight(double f, double f1, double f2) {
    auto peak = [f](double centre, double width) {
        double x = (f - centre) / width;
        return 1.0 / (1.0 + x * x);
    };
    return peak(f1, 180.0) + 0.6 * peak(f2, 260.0) + 0.05;
}

void addVoiced(Samples& out, double start, const Voiced& v, Rng& rng) {
    int first = toSample(start);
    int count = toSample(v.length);
    double phase = 0.0;
    OnePoleLowpass jitter;
    jitter.setCutoff(30.0);
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f0 = v.pitch.at(t) * (1.0 + 0.03 * jitter.process(rng.bipolar()));
        double f1 = v.formant1.at(t);
        double sum = 0.0;
        for (int n = 1; n * f0 < 4500.0; ++n)
            sum += formantWeight(n * f0, f1, v.formant2) * sine(n * phase) / std::sqrt(n);
        double amp = v.amp.at(t);
        if (v.pulseHz > 0.0) amp *= std::pow(0.5 - 0.5 * sine(v.pulseHz * t + 0.25), 2.0);
        addAt(out, first + i, v.gain * amp * sum);
        phase += f0 / kSampleRate;
    }
}

// ---------------------------------------------------------------------------------------
// Effects.

/// A small mono room reverb (four damped combs into two allpasses), for warmth.
class Reverb {
public:
    Reverb() {
        for (int d : {1116, 1188, 1277, 1356}) combs_.push_back({Samples(static_cast<size_t>(d)), 0, 0.0f});
        for (int d : {556, 441}) allpasses_.push_back({Samples(static_cast<size_t>(d)), 0, 0.0f});
    }
    double process(double x) {
        double sum = 0.0;
        for (Line& c : combs_) {
            float y = c.buffer[c.pos];
            c.filterState = static_cast<float>(y * (1.0 - kDamping) + c.filterState * kDamping);
            c.buffer[c.pos] = static_cast<float>(x * 0.25 + c.filterState * 0.84);
            c.pos = (c.pos + 1) % c.buffer.size();
            sum += y;
        }
        for (Line& a : allpasses_) {
            float delayed = a.buffer[a.pos];
            a.buffer[a.pos] = static_cast<float>(sum + delayed * 0.5);
            a.pos = (a.pos + 1) % a.buffer.size();
            sum = delayed - sum;
        }
        return sum;
    }

private:
    struct Line {
        Samples buffer;
        size_t pos;
        float filterState;
    };
    static constexpr double kDamping = 0.4;  // how much faster the highs die than the lows
    std::vector<Line> combs_;
    std::vector<Line> allpasses_;
};

/// Runs a stateful effect over a sound. A loop goes through twice and keeps the second
/// pass, so the effect's memory at the loop's start is what the loop's end left in it and
/// the seam stays seamless.
template <class Effect>
void processSamples(Samples& s, bool looping, Effect effect) {
    if (looping)
        for (float x : s) effect(x);
    for (float& x : s) x = static_cast<float>(effect(x));
}

/// Folds everything past `loopLength` back onto the start: notes and events that ring
/// over the loop's end continue seamlessly in its first seconds.
void wrapLoop(Samples& s, size_t loopLength) {
    for (size_t i = loopLength; i < s.size(); ++i) s[i % loopLength] += s[i];
    s.resize(loopLength);
}

/// Gain for a continuous bed (wind, a chorus of insects) in a loop: it rises over the
/// first `fade` seconds and falls over the `fade` seconds after the loop's end, equal
/// power, so after `wrapLoop` the bed has a steady level and no seam.
double bedGain(double t, double loopSeconds, double fade) {
    if (t < fade) return std::sin(0.5 * kPi * t / fade);
    if (t < loopSeconds) return 1.0;
    if (t < loopSeconds + fade) return std::cos(0.5 * kPi * (t - loopSeconds) / fade);
    return 0.0;
}

// ---------------------------------------------------------------------------------------
// The little sequencer behind the music and jingles.

using Instrument = void (*)(Samples&, double start, double freq, double seconds, double gain);

struct Note {
    double beat;
    double beats;
    int midi;
    double gain = 1.0;
};

void playNotes(Samples& out, std::span<const Note> notes, double secondsPerBeat, Instrument instrument, double gain) {
    for (const Note& n : notes)
        instrument(out, n.beat * secondsPerBeat, midiToHz(n.midi), n.beats * secondsPerBeat, gain * n.gain);
}

void musicBox(Samples& out, double start, double freq, double seconds, double gain) {
    addBell(out, start, freq, gain, std::clamp(seconds, 0.5, 1.2));
}
void harp(Samples& out, double start, double freq, double, double gain) { addPluck(out, start, freq, gain, 0.7, 0.45); }
void pad(Samples& out, double start, double freq, double seconds, double gain) {
    addPad(out, start, freq, seconds, gain);
}
void bass(Samples& out, double start, double freq, double seconds, double gain) {
    addBass(out, start, freq, seconds, gain);
}

struct Chord {
    int root;  // MIDI note of the root as the harp plays it; the bass is an octave lower
    bool minor = false;
    int third() const { return root + (minor ? 3 : 4); }
    int fifth() const { return root + 7; }
};

/// One bar of accompaniment: bass on the downbeat, a harp figure on the given pattern
/// (0 root, 1 third, 2 fifth, 3 octave, an octave above the bass, the first note leaning
/// a little), and a quiet pad an octave higher.
struct BarStyle {
    int beatsPerBar = 4;
    double stepBeats = 1.0;
    std::vector<int> figure;
    double bassGain = 0.5;
    double harpGain = 0.18;
    double padGain = 0.10;
};

void playAccompaniment(Samples& out, std::span<const Chord> chords, double secondsPerBeat, const BarStyle& style) {
    std::vector<Note> bassNotes, harpNotes, padNotes;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        double beat = static_cast<double>(bar) * style.beatsPerBar;
        bassNotes.push_back({beat, static_cast<double>(style.beatsPerBar), c.root - 12});
        for (size_t k = 0; k < style.figure.size(); ++k) {
            std::array<int, 4> tones{c.root, c.third(), c.fifth(), c.root + 12};
            harpNotes.push_back({beat + static_cast<double>(k) * style.stepBeats, style.stepBeats,
                                 tones[static_cast<size_t>(style.figure[k])], k == 0 ? 1.0 : 0.75});
        }
        for (int midi : {c.root + 12, c.third() + 12, c.fifth() + 12})
            padNotes.push_back({beat, style.beatsPerBar - 0.5, midi});
    }
    playNotes(out, bassNotes, secondsPerBeat, bass, style.bassGain);
    playNotes(out, harpNotes, secondsPerBeat, harp, style.harpGain);
    playNotes(out, padNotes, secondsPerBeat, pad, style.padGain);
}

// ---------------------------------------------------------------------------------------
// The sounds. Each renderer returns its samples; a loop says how long it is.

struct Rendered {
    Samples samples;
    bool looping = false;
};

Samples silence(double seconds) { return Samples(static_cast<size_t>(toSample(seconds)), 0.0f); }

/// A loop of `seconds` plus `tail` seconds of room for what rings past its end.
Samples loopCanvas(double seconds, double tail) { return silence(seconds + tail); }

Rendered looped(Samples s, double seconds) {
    wrapLoop(s, static_cast<size_t>(toSample(seconds)));
    return {std::move(s), true};
}

// --- interface ------------------------------------------------------------------------

Rendered buttonClick(Rng& rng) {
    // A soft wooden "tok": a falling sine blip and a breath of noise.
    Samples s = silence(0.15);
    addTone(s, 0.0, {.freq = 1100, .endFreq = 700, .glide = 0.03, .length = 0.03, .env = strike(0.001, 0.018, 0.03)});
    addNoiseBurst(s, 0.0,
                  {.length = 0.01,
                   .env = strike(0.0005, 0.004, 0.01),
                   .kind = Filter::Bandpass,
                   .freq = 2500,
                   .q = 1.5,
                   .gain = 0.5},
                  rng);
    return {s};
}

Rendered dialogueNext(Rng&) {
    // A soft rising "pop" for each tap that moves a conversation on: quiet enough to hear
    // twenty times in a row, round so it never stings.
    Samples s = silence(0.22);
    addTone(s, 0.0,
            {.freq = midiToHz(76),
             .endFreq = midiToHz(81),
             .glide = 0.05,
             .length = 0.05,
             .wave = Wave::Warm,
             .env = {0.006, 0.05, 0.35, 0.08},
             .gain = 0.8});
    addPartial(s, 0.01, midiToHz(93), 0.12, 0.002, 0.08);
    return {s};
}

Rendered notNow(Rng&) {
    // "Not yet": two low, muffled notes stepping down, like a gentle "uh-uh". It answers a
    // tap on something that does nothing yet, without sounding like a mistake.
    Samples s = silence(0.4);
    for (auto [at, midi] : {std::pair{0.0, 67}, {0.13, 62}})
        addTone(s, at,
                {.freq = midiToHz(midi),
                 .endFreq = midiToHz(midi) * 0.985,
                 .length = 0.07,
                 .wave = Wave::Warm,
                 .env = {0.012, 0.06, 0.5, 0.09},
                 .gain = 0.7});
    return {s};
}

Rendered countdownBeep(Rng&) {
    Samples s = silence(0.3);
    addTone(s, 0.0, {.freq = midiToHz(81), .length = 0.14, .wave = Wave::Warm, .env = {0.008, 0.2, 0.7, 0.08}});
    return {s};
}

Rendered countdownGo(Rng&) {
    Samples s = silence(1.2);
    for (int midi : {81, 88, 93})
        addTone(
            s, 0.0,
            {.freq = midiToHz(midi), .length = 0.45, .wave = Wave::Warm, .env = {0.01, 0.3, 0.6, 0.25}, .gain = 0.5});
    addBell(s, 0.0, midiToHz(93), 0.3, 0.4);
    return {s};
}

Rendered timerTick(Rng& rng) {
    // Tick and tock of a toy clock, half a second apart, looping each second.
    Samples s = loopCanvas(1.0, 0.2);
    for (auto [at, freq] : {std::pair{0.0, 1900.0}, {0.5, 1500.0}}) {
        addTone(s, at,
                {.freq = freq, .endFreq = freq * 0.8, .length = 0.02, .env = strike(0.001, 0.012, 0.02), .gain = 0.8});
        addNoiseBurst(s, at,
                      {.length = 0.006,
                       .env = strike(0.0005, 0.003, 0.006),
                       .kind = Filter::Bandpass,
                       .freq = freq * 1.5,
                       .q = 2.0,
                       .gain = 0.4},
                      rng);
    }
    return looped(std::move(s), 1.0);
}

Rendered timerDone(Rng&) {
    // Three friendly dings, then a little chord.
    Samples s = silence(3.6);
    for (double at : {0.0, 0.25, 0.5}) addBell(s, at, midiToHz(88), 0.5, 0.35);
    for (int midi : {76, 79, 84}) addBell(s, 0.8, midiToHz(midi), 0.35, 0.6);
    return {s};
}

// --- jingles ----------------------------------------------------------------------------

Rendered success(Rng&) {
    // Up the major triad to the octave, then a bright held chord.
    Samples s = silence(3.4);
    constexpr double spb = 0.13;
    static const std::vector<Note> melody{{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 5, 84, 1.2}};
    playNotes(s, melody, spb, musicBox, 0.5);
    static const std::vector<Note> chord{{3, 7, 60}, {3, 7, 64}, {3, 7, 67}};
    playNotes(s, chord, spb, pad, 0.22);
    playNotes(s, chord, spb, harp, 0.25);
    addBell(s, 4 * spb, midiToHz(91), 0.18, 0.5);
    addBell(s, 5 * spb, midiToHz(96), 0.12, 0.5);
    return {s};
}

Rendered fail(Rng&) {
    // "Oh-oh": three soft falling notes, the last one sagging with a slow wobble.
    Samples s = silence(2.6);
    Envelope env{0.02, 0.3, 0.7, 0.12};
    addTone(s, 0.00, {.freq = midiToHz(67), .length = 0.18, .wave = Wave::Warm, .env = env, .gain = 0.6});
    addTone(s, 0.25, {.freq = midiToHz(64), .length = 0.18, .wave = Wave::Warm, .env = env, .gain = 0.6});
    addTone(s, 0.50,
            {.freq = midiToHz(60),
             .endFreq = midiToHz(58),
             .length = 0.75,
             .wave = Wave::Warm,
             .env = {0.02, 0.6, 0.6, 0.35},
             .gain = 0.6,
             .vibratoHz = 5.0,
             .vibratoSemitones = 0.25});
    return {s};
}

Rendered itemFound(Rng&) {
    // A quick sparkling run up the pentatonic scale and a shimmer on top.
    Samples s = silence(3.0);
    static const std::vector<Note> run{{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 1, 81}, {4, 4, 84, 1.2}};
    playNotes(s, run, 0.075, musicBox, 0.5);
    for (int k = 0; k < 4; ++k) addBell(s, 0.35 + 0.07 * k, midiToHz(96 - (k % 2) * 5), 0.2, 0.3);
    static const std::vector<Note> chord{{4, 12, 60}, {4, 12, 64}, {4, 12, 67}};
    playNotes(s, chord, 0.075, pad, 0.2);
    return {s};
}

// --- the child ----------------------------------------------------------------------------

/// A soft step on earth or grass.
void addStep(Samples& s, double at, double gain, double tone, Rng& rng) {
    addNoiseBurst(s, at,
                  {.length = 0.05,
                   .env = {0.006, 0.035, 0.0, 0.05},
                   .kind = Filter::Lowpass,
                   .freq = 900 * tone,
                   .endFreq = 400 * tone,
                   .q = 0.9,
                   .gain = gain},
                  rng);
    addTone(s, at,
            {.freq = 120 * tone,
             .endFreq = 80 * tone,
             .length = 0.04,
             .env = strike(0.004, 0.03, 0.04),
             .gain = gain * 0.6});
}

Rendered footstep(Rng& rng) {
    Samples s = silence(0.22);
    addStep(s, 0.0, 1.0, 1.0, rng);
    return {s};
}

Rendered walkSteps(Rng& rng) {
    // Eight steps, left and right a little different, looping after 3.2 s.
    Samples s = loopCanvas(3.2, 0.3);
    for (int k = 0; k < 8; ++k) addStep(s, 0.4 * k, k % 2 ? 0.85 : 1.0, k % 2 ? 0.92 : 1.05, rng);
    return looped(std::move(s), 3.2);
}

Rendered stoneStep(Rng& rng) {
    // Landing on a stone: a hollow knock with a short grit of sand.
    Samples s = silence(0.3);
    addTone(s, 0.0, {.freq = 620, .endFreq = 560, .length = 0.06, .env = strike(0.001, 0.035, 0.06)});
    addTone(s, 0.0, {.freq = 1480, .length = 0.03, .env = strike(0.001, 0.015, 0.03), .gain = 0.3});
    addNoiseBurst(s, 0.0,
                  {.length = 0.04,
                   .env = strike(0.001, 0.015, 0.04),
                   .kind = Filter::Bandpass,
                   .freq = 2200,
                   .q = 1.0,
                   .gain = 0.5},
                  rng);
    addStep(s, 0.0, 0.5, 1.0, rng);
    return {s};
}

Rendered shellStep(Rng& rng) {
    // Standing on the turtle's back: a soft, round "bonk" on the shell and a little splash
    // as the turtle bobs under the child.
    Samples s = silence(0.5);
    addTone(s, 0.0, {.freq = 330, .endFreq = 250, .length = 0.12, .env = strike(0.002, 0.06, 0.12), .gain = 0.9});
    addTone(s, 0.0, {.freq = 760, .endFreq = 700, .length = 0.05, .env = strike(0.001, 0.02, 0.05), .gain = 0.25});
    addNoiseBurst(s, 0.05,
                  {.length = 0.18,
                   .env = strike(0.01, 0.06, 0.18),
                   .kind = Filter::Bandpass,
                   .freq = 1400,
                   .q = 0.8,
                   .gain = 0.22},
                  rng);
    return {s};
}

Rendered jump(Rng& rng) {
    // A springy rising "hup" and a puff of air.
    Samples s = silence(0.4);
    addTone(s, 0.0,
            {.freq = 280,
             .endFreq = 720,
             .length = 0.16,
             .wave = Wave::Triangle,
             .env = {0.01, 0.08, 0.3, 0.1},
             .gain = 0.6});
    addNoiseBurst(s, 0.0,
                  {.length = 0.15,
                   .env = {0.03, 0.06, 0.2, 0.1},
                   .kind = Filter::Bandpass,
                   .freq = 700,
                   .endFreq = 2000,
                   .q = 1.2,
                   .gain = 0.4},
                  rng);
    return {s};
}

Rendered splash(Rng& rng) {
    // Into the water: a low plop, a wash of spray, then droplets and bubbles.
    Samples s = silence(1.3);
    addTone(s, 0.0, {.freq = 200, .endFreq = 90, .length = 0.12, .env = strike(0.003, 0.06, 0.08), .gain = 0.8});
    addNoiseBurst(s, 0.0,
                  {.length = 0.45,
                   .env = {0.012, 0.12, 0.0, 0.2},
                   .kind = Filter::Bandpass,
                   .freq = 2600,
                   .endFreq = 700,
                   .q = 0.7,
                   .gain = 1.2},
                  rng);
    for (int k = 0; k < 10; ++k) {
        double at = rng.range(0.08, 0.9);
        double f = rng.range(900, 2400);
        addTone(s, at,
                {.freq = f,
                 .endFreq = f * 1.6,
                 .length = 0.03,
                 .env = strike(0.002, 0.02, 0.03),
                 .gain = rng.range(0.1, 0.25)});
    }
    for (int k = 0; k < 4; ++k) {
        double at = 0.2 + 0.17 * k + rng.range(0.0, 0.05);
        double f = rng.range(350, 700);
        addTone(s, at, {.freq = f, .endFreq = f * 1.8, .length = 0.06, .env = strike(0.004, 0.04, 0.05), .gain = 0.3});
    }
    return {s};
}

Rendered thud(Rng& rng) {
    // A soft "bonk" for getting stuck: a low drum-like thump with a small rattle.
    Samples s = silence(0.8);
    addTone(
        s, 0.0,
        {.freq = 95, .endFreq = 45, .glide = 0.25, .length = 0.3, .wave = Wave::Warm, .env = strike(0.003, 0.14, 0.2)});
    addNoiseBurst(
        s, 0.0,
        {.length = 0.12, .env = strike(0.002, 0.05, 0.1), .kind = Filter::Lowpass, .freq = 500, .q = 0.8, .gain = 0.8},
        rng);
    for (int k = 0; k < 3; ++k)
        addNoiseBurst(s, 0.09 + 0.07 * k,
                      {.length = 0.02,
                       .env = strike(0.002, 0.012, 0.02),
                       .kind = Filter::Bandpass,
                       .freq = 1100.0 - 150.0 * k,
                       .q = 3.0,
                       .gain = 0.3 / (k + 1)},
                      rng);
    return {s};
}

// --- the diary ------------------------------------------------------------------------------

/// The rustle of paper: band-passed noise sweeping up, with a flutter.
void addRustle(Samples& s, double at, double length, double from, double to, double gain, Rng& rng) {
    OnePoleLowpass flutter;
    flutter.setCutoff(40.0);
    Rng flutterRng(rng.next());
    Envelope env{length * 0.35, length * 0.3, 0.0, length * 0.4};
    addNoise(
        s, at, env.total(length), Filter::Bandpass, 0.9,
        [&](double t) { return from * std::pow(to / from, std::min(1.0, t / length)); },
        [&](double t) {
            return gain * env.at(t, length) * (0.6 + 2.0 * std::abs(flutter.process(flutterRng.bipolar())));
        },
        rng);
}

/// The cover of a book landing: a soft low thump.
void addCover(Samples& s, double at, double gain, Rng& rng) {
    addTone(s, at, {.freq = 110, .endFreq = 70, .length = 0.08, .env = strike(0.004, 0.05, 0.08), .gain = gain});
    addNoiseBurst(s, at,
                  {.length = 0.05,
                   .env = strike(0.002, 0.02, 0.05),
                   .kind = Filter::Lowpass,
                   .freq = 700,
                   .q = 0.7,
                   .gain = gain * 0.7},
                  rng);
}

Rendered diaryOpen(Rng& rng) {
    Samples s = silence(2.4);
    addRustle(s, 0.0, 0.3, 900, 2600, 0.6, rng);
    addCover(s, 0.28, 0.8, rng);
    addBell(s, 0.34, midiToHz(84), 0.2, 0.5);
    addBell(s, 0.44, midiToHz(91), 0.16, 0.5);
    return {s};
}

Rendered diaryPage(Rng& rng) {
    Samples s = silence(0.45);
    addRustle(s, 0.0, 0.25, 900, 2600, 0.8, rng);
    return {s};
}

Rendered diaryClose(Rng& rng) {
    Samples s = silence(0.7);
    addRustle(s, 0.0, 0.2, 2400, 900, 0.5, rng);
    addCover(s, 0.18, 1.0, rng);
    return {s};
}

// --- animals ----------------------------------------------------------------------------------

/// One "woof" of a small friendly dog: the pitch lifts and falls while the vowel opens
/// from "w" to "ow".
void addWoof(Samples& s, double at, double length, double pitch, Rng& rng) {
    Voiced woof{.length = length,
                .pitch = {{0.0, pitch * 0.85}, {length * 0.3, pitch * 1.1}, {length, pitch * 0.7}},
                .formant1 = {{0.0, 450.0}, {length * 0.35, 950.0}, {length, 600.0}},
                .formant2 = 1500.0,
                .amp = {{0.0, 0.0}, {0.012, 1.0}, {length * 0.5, 0.8}, {length, 0.0}}};
    addVoiced(s, at, woof, rng);
    addNoiseBurst(s, at,
                  {.length = 0.03,
                   .env = strike(0.002, 0.015, 0.03),
                   .kind = Filter::Bandpass,
                   .freq = 1200,
                   .q = 1.0,
                   .gain = 0.5},
                  rng);
}

Rendered dogBark(Rng& rng) {
    Samples s = silence(1.4);
    addWoof(s, 0.0, 0.16, 520, rng);
    addWoof(s, 0.28, 0.19, 470, rng);
    return {s};
}

Rendered frog(Rng& rng) {
    // "Ri-bbit": two croaks of pulsed low voice.
    Samples s = silence(1.4);
    for (auto [at, length] : {std::pair{0.0, 0.2}, {0.28, 0.14}}) {
        Voiced croak{.length = length,
                     .pitch = {{0.0, 150.0}, {length, 125.0}},
                     .formant1 = {{0.0, 550.0}, {length, 700.0}},
                     .formant2 = 1200.0,
                     .amp = {{0.0, 0.0}, {0.01, 1.0}, {length * 0.7, 0.8}, {length, 0.0}},
                     .pulseHz = 45.0};
        addVoiced(s, at, croak, rng);
    }
    return {s};
}

/// A songbird's phrase: a few rising "tsee"s and falling "chu"s.
void addSongPhrase(Samples& s, double at, double pitch, double gain, Rng& rng) {
    double t = at;
    int rising = 2 + static_cast<int>(rng.range(0.0, 2.0));
    for (int k = 0; k < rising; ++k) {
        addChirp(s, t,
                 {.length = 0.07,
                  .from = 3000 * pitch,
                  .peak = 4700 * pitch,
                  .to = 4200 * pitch,
                  .peakAt = 0.7,
                  .gain = gain});
        t += 0.12;
    }
    for (int k = 0; k < 2; ++k) {
        addChirp(s, t,
                 {.length = 0.09,
                  .from = 4300 * pitch,
                  .peak = 4500 * pitch,
                  .to = 2700 * pitch,
                  .peakAt = 0.2,
                  .gain = gain * 0.9});
        t += 0.13;
    }
}

/// A quick trill of a farther bird.
void addTrill(Samples& s, double at, double pitch, double gain) {
    for (int k = 0; k < 9; ++k)
        addChirp(s, at + 0.045 * k,
                 {.length = 0.035,
                  .from = 3800 * pitch,
                  .peak = 4400 * pitch,
                  .to = 3600 * pitch,
                  .gain = gain * (1.0 - 0.05 * k)});
}

/// A melodic whistle "fee-oo" with a little vibrato.
void addWhistle(Samples& s, double at, double from, double to, double length, double gain) {
    addTone(s, at,
            {.freq = from,
             .endFreq = to,
             .length = length,
             .env = {0.04, 0.3, 0.8, 0.06},
             .gain = gain,
             .vibratoHz = 18.0,
             .vibratoSemitones = 0.15});
}

Rendered birdSong1(Rng& rng) {
    constexpr double loop = 9.0;
    Samples s = loopCanvas(loop, 1.0);
    for (double at : {0.3, 3.4, 6.4}) {
        // One draw per statement: the order of a call's arguments is up to the compiler.
        double delay = rng.range(0.0, 0.2);
        double pitch = rng.range(0.95, 1.05);
        addSongPhrase(s, at + delay, pitch, 1.0, rng);
    }
    for (double at : {1.9, 5.1, 8.2}) addTrill(s, at, rng.range(0.9, 1.0), 0.3);
    return looped(std::move(s), loop);
}

Rendered birdSong2(Rng& rng) {
    constexpr double loop = 11.0;
    Samples s = loopCanvas(loop, 1.0);
    for (double at : {0.5, 4.2, 7.8}) {
        double p = rng.range(0.97, 1.03);
        addWhistle(s, at, 2200 * p, 2900 * p, 0.2, 0.8);
        addWhistle(s, at + 0.3, 2900 * p, 2300 * p, 0.28, 0.8);
        if (rng.uniform() < 0.7) {
            addWhistle(s, at + 0.75, 2200 * p, 2900 * p, 0.2, 0.7);
            addWhistle(s, at + 1.05, 2900 * p, 2300 * p, 0.28, 0.7);
        }
    }
    for (double at : {2.6, 6.3, 9.9})  // high twitters from another branch
        for (int k = 0; k < 3; ++k)
            addChirp(
                s, at + 0.09 * k,
                {.length = 0.05, .from = 4000, .peak = 5200, .to = 3500, .peakAt = 0.4, .gain = 0.25, .fmIndex = 0.6});
    return looped(std::move(s), loop);
}

Rendered birdChirp(Rng& rng) {
    // One short call, for a bird that has just been startled.
    Samples s = silence(1.6);
    addSongPhrase(s, 0.0, 1.0, 1.0, rng);
    return {s};
}

/// A cricket: short pulses of a pure high tone, in little groups.
void addCricket(Samples& s, double loopSeconds, double pitch, double every, double gain, Rng& rng) {
    for (double t = rng.range(0.0, every); t < loopSeconds; t += every * rng.range(0.9, 1.1))
        for (int k = 0; k < 4; ++k)
            addTone(s, t + 0.03 * k, {.freq = pitch, .length = 0.012, .env = {0.004, 1.0, 1.0, 0.006}, .gain = gain});
}

Rendered bugs(Rng& rng) {
    constexpr double loop = 8.0;
    Samples s = loopCanvas(loop, 0.5);
    addCricket(s, loop, 4300, 0.62, 0.8, rng);
    addCricket(s, loop, 4700, 0.81, 0.5, rng);
    addCricket(s, loop, 3900, 1.05, 0.35, rng);
    return looped(std::move(s), loop);
}

/// One cicada's song: a buzzing tone that swells, pulses "maem-maem" and fades.
void addCicada(Samples& s, double at, double length, double pitch, double gain, Rng& rng) {
    Envelope swell{length * 0.2, 1.0, 1.0, length * 0.25};
    double total = swell.total(length);
    addOscillator(
        s, at, total, Wave::Sine, [&](double t) { return pitch * (1.0 + 0.02 * sine(3.1 * t)); },
        [&](double t) {
            double buzz = 0.55 + 0.45 * sine(170.0 * t);
            double syllable = 0.35 + 0.65 * std::pow(0.5 + 0.5 * sine(3.1 * t), 2.0);
            return gain * swell.at(t, length) * buzz * syllable;
        });
    addNoise(
        s, at, total, Filter::Bandpass, 3.0, [&](double) { return pitch * 1.15; },
        [&](double t) { return 1.5 * gain * swell.at(t, length) * (0.5 + 0.5 * sine(3.1 * t)); }, rng);
}

Rendered cicada(Rng& rng) {
    constexpr double loop = 10.0;
    Samples s = loopCanvas(loop, 1.0);
    addCicada(s, 0.5, 4.5, 4300, 0.6, rng);
    addCicada(s, 5.5, 4.5, 4600, 0.45, rng);
    // The far-off chorus of the whole wood, a steady bed.
    addNoise(
        s, 0.0, loop + 1.0, Filter::Bandpass, 2.0, [](double) { return 4800.0; },
        [&](double t) { return 0.25 * bedGain(t, loop, 1.0); }, rng);
    return looped(std::move(s), loop);
}

Rendered river(Rng& rng) {
    // A shallow stream by day: a steady low wash, a brighter babble that breathes slowly,
    // and little trickles and plinks where the water runs over the stones.
    constexpr double loop = 12.0;
    Samples s = loopCanvas(loop, 1.0);
    addNoise(
        s, 0.0, loop + 1.0, Filter::Lowpass, 0.7, [](double) { return 520.0; },
        [&](double t) { return 0.5 * bedGain(t, loop, 1.0); }, rng);
    addNoise(
        s, 0.0, loop + 1.0, Filter::Bandpass, 1.2, [](double t) { return 1500.0 + 300.0 * sine(0.25 * t); },
        [&](double t) { return 0.22 * bedGain(t, loop, 1.0) * (0.75 + 0.25 * sine(1.0 / 3.0 * t)); }, rng);
    for (int k = 0; k < 60; ++k) {
        double at = rng.range(0.0, loop);
        double f = rng.range(700, 1900);
        double rise = rng.range(1.3, 1.9);
        double g = rng.range(0.04, 0.12);
        addTone(s, at, {.freq = f, .endFreq = f * rise, .length = 0.025, .env = strike(0.003, 0.02, 0.03), .gain = g});
    }
    return looped(std::move(s), loop);
}

Rendered clamBubble(Rng& rng) {
    // The clam's "뻐끔!": a soft lip pop and two bubbles rising.
    Samples s = silence(0.7);
    addTone(s, 0.0,
            {.freq = 180, .endFreq = 420, .length = 0.06, .wave = Wave::Warm, .env = strike(0.002, 0.05, 0.04)});
    addNoiseBurst(s, 0.0,
                  {.length = 0.02,
                   .env = strike(0.001, 0.012, 0.02),
                   .kind = Filter::Bandpass,
                   .freq = 900,
                   .q = 1.2,
                   .gain = 0.4},
                  rng);
    for (int k = 0; k < 2; ++k) {
        double f = rng.range(520, 640) * (1.0 + 0.5 * k);
        addTone(s, 0.12 + 0.14 * k,
                {.freq = f, .endFreq = f * 2.2, .length = 0.05, .env = strike(0.003, 0.045, 0.04), .gain = 0.5});
    }
    return {s};
}

Rendered snailStretch(Rng&) {
    // The snail stretching its eye stalks: a slow, rubbery rising "boing" that wobbles.
    Samples s = silence(1.0);
    addTone(s, 0.0,
            {.freq = 330,
             .endFreq = 520,
             .length = 0.45,
             .wave = Wave::Warm,
             .env = {0.04, 0.2, 0.6, 0.2},
             .gain = 0.8,
             .vibratoHz = 6,
             .vibratoSemitones = 0.6});
    addTone(s, 0.02, {.freq = 660, .endFreq = 1040, .length = 0.4, .env = {0.05, 0.2, 0.4, 0.2}, .gain = 0.15});
    return {s};
}

Rendered marshSnailChirp(Rng& rng) {
    // The quick, chatty marsh snail: three tiny bright blips that climb.
    Samples s = silence(0.5);
    for (int k = 0; k < 3; ++k) {
        double f = 1300.0 * semitones(3.0 * k) * rng.range(0.98, 1.02);
        addTone(s, 0.07 * k,
                {.freq = f,
                 .endFreq = f * 1.25,
                 .length = 0.035,
                 .wave = Wave::Triangle,
                 .env = strike(0.002, 0.03, 0.03),
                 .gain = 0.6});
    }
    return {s};
}

Rendered riverSnailPeep(Rng&) {
    // 우렁이's small voice: a shy two-note peep, the second note lifting like a question.
    Samples s = silence(0.9);
    addTone(s, 0.0,
            {.freq = 880,
             .endFreq = 820,
             .length = 0.12,
             .env = {0.01, 0.05, 0.7, 0.08},
             .gain = 0.6,
             .vibratoHz = 7,
             .vibratoSemitones = 0.3});
    addTone(s, 0.22,
            {.freq = 780,
             .endFreq = 1170,
             .length = 0.18,
             .env = {0.01, 0.08, 0.6, 0.12},
             .gain = 0.6,
             .vibratoHz = 7,
             .vibratoSemitones = 0.3});
    return {s};
}

Rendered molePop(Rng& rng) {
    // A cartoon pop out of the ground and a spill of earth.
    Samples s = silence(0.45);
    addTone(s, 0.0,
            {.freq = 240,
             .endFreq = 950,
             .length = 0.07,
             .wave = Wave::SoftSquare,
             .env = strike(0.003, 0.05, 0.05),
             .gain = 0.8});
    addNoiseBurst(s, 0.04,
                  {.length = 0.08,
                   .env = {0.01, 0.04, 0.0, 0.1},
                   .kind = Filter::Lowpass,
                   .freq = 1500,
                   .endFreq = 600,
                   .q = 0.8,
                   .gain = 0.6},
                  rng);
    return {s};
}

Rendered moleCatch(Rng& rng) {
    // A caught mole: a springy "bop" on its head and two little twinkles of stars.
    Samples s = silence(0.7);
    addTone(s, 0.0,
            {.freq = 520,
             .endFreq = 300,
             .length = 0.06,
             .wave = Wave::Warm,
             .env = strike(0.002, 0.05, 0.06),
             .gain = 0.8});
    addNoiseBurst(s, 0.0,
                  {.length = 0.03,
                   .env = {0.002, 0.02, 0.0, 0.03},
                   .kind = Filter::Bandpass,
                   .freq = 1800,
                   .endFreq = 900,
                   .q = 1.2,
                   .gain = 0.35},
                  rng);
    addBell(s, 0.08, 1568, 0.3, 0.35);
    addBell(s, 0.16, 2093, 0.25, 0.35);
    return {s};
}

Rendered soilPat(Rng& rng) {
    // A touch on the bare field: a soft, dull pat on loose earth with a few grains falling.
    Samples s = silence(0.35);
    addNoiseBurst(
        s, 0.0,
        {.length = 0.07, .env = strike(0.002, 0.04, 0.05), .kind = Filter::Lowpass, .freq = 700, .q = 0.7, .gain = 0.7},
        rng);
    addTone(s, 0.0,
            {.freq = 160,
             .endFreq = 110,
             .length = 0.08,
             .wave = Wave::Warm,
             .env = strike(0.002, 0.05, 0.05),
             .gain = 0.35});
    for (int k = 0; k < 3; ++k)
        addNoiseBurst(s, 0.06 + 0.05 * k + rng.range(0.0, 0.02),
                      {.length = 0.015,
                       .env = strike(0.001, 0.01, 0.015),
                       .kind = Filter::Bandpass,
                       .freq = rng.range(2200, 3200),
                       .q = 2.5,
                       .gain = 0.12},
                      rng);
    return {s};
}

Rendered turtleHide(Rng& rng) {
    // Pulling into the shell: a falling "fwoop".
    Samples s = silence(0.45);
    addTone(s, 0.0,
            {.freq = 720,
             .endFreq = 240,
             .length = 0.18,
             .wave = Wave::Triangle,
             .env = {0.01, 0.1, 0.3, 0.08},
             .gain = 0.7});
    addNoiseBurst(s, 0.0,
                  {.length = 0.16,
                   .env = {0.02, 0.06, 0.2, 0.08},
                   .kind = Filter::Bandpass,
                   .freq = 1800,
                   .endFreq = 600,
                   .q = 1.0,
                   .gain = 0.35},
                  rng);
    return {s};
}

Rendered dig(Rng& rng) {
    // A scoop of soft earth: low noise with a few crumbs.
    Samples s = silence(0.3);
    addNoiseBurst(s, 0.0,
                  {.length = 0.08,
                   .env = {0.008, 0.05, 0.0, 0.08},
                   .kind = Filter::Lowpass,
                   .freq = 1300,
                   .endFreq = 500,
                   .q = 0.9,
                   .gain = 1.0},
                  rng);
    addTone(s, 0.0, {.freq = 140, .endFreq = 90, .length = 0.05, .env = strike(0.004, 0.03, 0.04), .gain = 0.5});
    for (int k = 0; k < 5; ++k) {
        double at = rng.range(0.03, 0.18);
        double freq = rng.range(1500, 3000);
        addNoiseBurst(s, at,
                      {.length = 0.006,
                       .env = strike(0.0005, 0.003, 0.006),
                       .kind = Filter::Bandpass,
                       .freq = freq,
                       .q = 2.0,
                       .gain = 0.25},
                      rng);
    }
    return {s};
}

// --- fireflies --------------------------------------------------------------------------------

Rendered firefly(Rng&) {
    // A glassy twinkle up the scale.
    Samples s = silence(1.8);
    for (auto [at, midi] : {std::pair{0.0, 93}, {0.06, 100}, {0.12, 105}}) addBell(s, at, midiToHz(midi), 0.35, 0.3);
    addTone(s, 0.05,
            {.freq = midiToHz(105),
             .length = 0.3,
             .env = {0.05, 0.2, 0.5, 0.2},
             .gain = 0.08,
             .vibratoHz = 9.0,
             .vibratoSemitones = 0.3});
    return {s};
}

Rendered fireflyOff(Rng&) {
    Samples s = silence(1.5);
    addBell(s, 0.0, midiToHz(98), 0.3, 0.25);
    addBell(s, 0.08, midiToHz(91), 0.25, 0.3);
    return {s};
}

// --- vehicles ---------------------------------------------------------------------------------

/// A small car's engine: the harmonics of its firing rate with a putter of noise on each
/// firing, low-passed so that it hums rather than roars, plus the hiss of the tyres.
struct Engine {
    Curve firingHz;
    Curve gain;
    Curve cutoff;
    Curve tyres;
};

void addEngine(Samples& s, double length, const Engine& e, Rng& rng) {
    int count = toSample(length);
    double phase = 0.0;
    Biquad body, tyre;
    tyre.set(Filter::Lowpass, 450.0, 0.7);
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = e.firingHz.at(t);
        if (i % 32 == 0) body.set(Filter::Lowpass, e.cutoff.at(t), 0.9);
        double v = 0.0;
        for (int n = 1; n <= 14; ++n) v += sine(n * phase) / n;
        double firing = phase - std::floor(phase);
        v += 0.8 * rng.bipolar() * std::exp(-firing * 6.0);
        double out = e.gain.at(t) * body.process(v) + e.tyres.at(t) * tyre.process(rng.bipolar());
        addAt(s, i, out);
        phase += f / kSampleRate;
    }
}

Rendered carDepart(Rng& rng) {
    // Idle, pull away and hum off into the distance.
    constexpr double length = 4.5;
    Samples s = silence(length);
    Engine e{.firingHz = {{0.0, 26}, {0.6, 26}, {1.5, 52}, {2.2, 58}, {2.6, 54}, {4.5, 52}},
             .gain = {{0.0, 0.0}, {0.15, 0.5}, {0.6, 0.5}, {1.5, 0.9}, {2.2, 0.8}, {4.3, 0.0}},
             .cutoff = {{0.0, 600}, {1.5, 1100}, {2.2, 1000}, {4.5, 250}},
             .tyres = {{0.0, 0.0}, {0.8, 0.0}, {1.6, 0.5}, {2.2, 0.5}, {4.3, 0.0}}};
    addEngine(s, length, e, rng);
    return {s};
}

Rendered carArrive(Rng& rng) {
    // Hum in from afar, slow down, idle, and switch off.
    constexpr double length = 4.5;
    Samples s = silence(length);
    Engine e{.firingHz = {{0.0, 54}, {2.0, 56}, {3.0, 30}, {3.8, 26}, {4.1, 26}, {4.4, 12}},
             .gain = {{0.0, 0.0}, {2.2, 0.85}, {3.0, 0.6}, {3.9, 0.5}, {4.4, 0.0}},
             .cutoff = {{0.0, 250}, {2.2, 1000}, {3.2, 700}, {4.5, 400}},
             .tyres = {{0.0, 0.0}, {2.2, 0.5}, {3.1, 0.15}, {3.4, 0.0}}};
    addEngine(s, length, e, rng);
    return {s};
}

/// A train's wheels over a rail joint: "ka-tunk", front and back bogie.
void addRailClack(Samples& s, double at, double gain, Rng& rng) {
    for (double offset : {0.0, 0.11}) {
        addTone(s, at + offset,
                {.freq = 110, .endFreq = 80, .length = 0.05, .env = strike(0.003, 0.035, 0.05), .gain = gain});
        addNoiseBurst(s, at + offset,
                      {.length = 0.03,
                       .env = strike(0.002, 0.015, 0.03),
                       .kind = Filter::Bandpass,
                       .freq = 900,
                       .q = 1.2,
                       .gain = gain * 0.5},
                      rng);
    }
}

/// The sigh of the brakes' air: a soft band of hiss, never a full-range spray.
void addAirHiss(Samples& s, double at, double length, double gain, Rng& rng) {
    addNoiseBurst(s, at,
                  {.length = length,
                   .env = {0.05, length * 0.5, 0.3, length},
                   .kind = Filter::Bandpass,
                   .freq = 2500,
                   .q = 1.0,
                   .gain = gain},
                  rng);
}

/// The electric motor's whine that sings up or down the scale as the train changes speed.
void addMotorWhine(Samples& s, double length, const Curve& freq, const Curve& gain) {
    addOscillator(
        s, 0.0, length, Wave::Warm, [&](double t) { return freq.at(t); }, [&](double t) { return gain.at(t); });
}

void addRumble(Samples& s, double length, const Curve& cutoff, const Curve& gain, Rng& rng) {
    addNoise(
        s, 0.0, length, Filter::Lowpass, 0.8, [&](double t) { return cutoff.at(t); },
        [&](double t) { return gain.at(t); }, rng);
}

Rendered trainDepart(Rng& rng) {
    constexpr double length = 7.0;
    Samples s = silence(length);
    addAirHiss(s, 0.0, 0.5, 0.12, rng);
    Curve fade{{0.0, 0.0}, {0.8, 0.6}, {4.0, 1.0}, {6.8, 0.0}};
    addMotorWhine(s, length, {{0.0, 110}, {1.0, 180}, {3.0, 520}, {5.0, 760}, {7.0, 800}},
                  {{0.0, 0.0}, {0.8, 0.12}, {4.0, 0.16}, {6.8, 0.0}});
    addRumble(s, length, {{0.0, 120}, {4.0, 350}, {7.0, 200}}, fade, rng);
    double gap = 0.9;
    for (double t = 0.8; t < 6.4; t += gap, gap = std::max(0.3, gap * 0.82)) addRailClack(s, t, 0.5 * fade.at(t), rng);
    return {s};
}

Rendered trainArrive(Rng& rng) {
    constexpr double length = 7.0;
    Samples s = silence(length);
    Curve approach{{0.0, 0.0}, {2.5, 1.0}, {5.2, 0.7}, {6.2, 0.0}};
    addMotorWhine(s, length, {{0.0, 780}, {2.0, 700}, {4.5, 250}, {6.0, 100}},
                  {{0.0, 0.0}, {2.5, 0.16}, {5.0, 0.1}, {6.2, 0.0}});
    addRumble(s, length, {{0.0, 200}, {2.5, 350}, {6.0, 120}}, approach, rng);
    double gap = 0.3;
    for (double t = 0.3; t < 5.6; t += gap, gap = std::min(1.0, gap * 1.15))
        addRailClack(s, t, 0.5 * approach.at(t), rng);
    addAirHiss(s, 6.0, 0.4, 0.1, rng);
    return {s};
}

Rendered trainDoor(Rng& rng) {
    // Ding-dong, the hiss of the air, the doors sliding and meeting.
    Samples s = silence(3.6);
    addBell(s, 0.0, midiToHz(76), 0.45, 0.6);
    addBell(s, 0.35, midiToHz(72), 0.45, 0.7);
    addAirHiss(s, 0.85, 0.25, 0.12, rng);
    addNoiseBurst(s, 0.95,
                  {.length = 0.6,
                   .env = {0.1, 0.5, 0.7, 0.1},
                   .kind = Filter::Bandpass,
                   .freq = 1400,
                   .endFreq = 700,
                   .q = 1.5,
                   .gain = 0.4},
                  rng);
    addCover(s, 1.62, 0.8, rng);
    return {s};
}

// --- music ---------------------------------------------------------------------------------

Rendered menuMusic(Rng&) {
    // A lullaby in 3/4 over F major pentatonic, sixteen bars at 108 beats a minute.
    constexpr double spb = 60.0 / 108.0;
    constexpr double loop = 16 * 3 * spb;
    Samples s = loopCanvas(loop, 3.0);
    enum : int { F4 = 65, G4 = 67, A4 = 69, C5 = 72, D5 = 74, F5 = 77, G5 = 79, A5 = 81 };
    static const std::vector<Chord> chords{{53}, {57, true}, {58}, {53}, {50, true}, {58},       {55, true}, {48},
                                           {53}, {57, true}, {58}, {53}, {50, true}, {55, true}, {58},       {48}};
    static const std::vector<Note> melody{
        {0, 2, C5},      {2, 1, A4},    {3, 1.5, C5},    {4.5, 0.5, D5}, {5, 1, C5},       {6, 2, D5},  {8, 1, F5},
        {9, 3, C5},      {12, 2, D5},   {14, 1, F5},     {15, 1.5, F5},  {16.5, 0.5, D5},  {17, 1, C5}, {18, 1, D5},
        {19, 1, C5},     {20, 1, A4},   {21, 3, G4},     {24, 2, C5},    {26, 1, A4},      {27, 1, C5}, {28, 1, A4},
        {29, 1, C5},     {30, 1.5, D5}, {31.5, 0.5, F5}, {32, 1, G5},    {33, 2, A5, 1.1}, {35, 1, F5}, {36, 1.5, F5},
        {37.5, 0.5, D5}, {38, 1, C5},   {39, 2, D5},     {41, 1, G4},    {42, 2, D5},      {44, 1, F5}, {45, 2.5, G4}};
    playNotes(s, melody, spb, musicBox, 0.42);
    playAccompaniment(s, chords, spb,
                      {.beatsPerBar = 3,
                       .stepBeats = 0.5,
                       .figure = {0, 2, 1, 2, 3, 2},
                       .bassGain = 0.35,
                       .harpGain = 0.13,
                       .padGain = 0.06});
    return looped(std::move(s), loop);
}

Rendered storyDay(Rng&) {
    // A light, sunny background in C major: harp figures, a few music-box notes.
    constexpr double spb = 60.0 / 75.0;
    constexpr double loop = 8 * 4 * spb;
    Samples s = loopCanvas(loop, 3.0);
    enum : int { A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81 };
    static const std::vector<Chord> chords{{48}, {57, true}, {53}, {55}, {48}, {52, true}, {53}, {55}};
    static const std::vector<Note> melody{{0, 2, E5},  {2, 2, G5},  {4, 3, E5},  {7, 1, D5},  {8, 2, C5},
                                          {10, 2, A4}, {12, 4, D5}, {16, 2, G5}, {18, 2, E5}, {20, 2, E5},
                                          {22, 2, G5}, {24, 2, A5}, {26, 1, G5}, {27, 1, E5}, {28, 4, D5}};
    playNotes(s, melody, spb, musicBox, 0.3);
    playAccompaniment(s, chords, spb,
                      {.beatsPerBar = 4,
                       .stepBeats = 0.5,
                       .figure = {0, 2, 3, 2, 1, 2, 3, 2},
                       .bassGain = 0.3,
                       .harpGain = 0.11,
                       .padGain = 0.07});
    return looped(std::move(s), loop);
}

Rendered storyNight(Rng& rng) {
    // A slow, hushed A minor: deep pad, a harp note now and then, far twinkles.
    constexpr double spb = 60.0 / 72.0;
    constexpr double loop = 8 * 4 * spb;
    Samples s = loopCanvas(loop, 4.0);
    enum : int { A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81 };
    static const std::vector<Chord> chords{{57, true}, {53}, {48}, {55}, {57, true}, {53}, {50, true}, {52, true}};
    static const std::vector<Note> melody{{0, 4, E5},  {4, 2, C5},  {6, 2, A4},  {8, 3, G5},  {11, 1, E5},
                                          {12, 4, D5}, {16, 2, C5}, {18, 2, E5}, {20, 4, A5}, {24, 2, D5},
                                          {26, 2, C5}, {28, 2, E5}, {30, 2, D5}};
    playNotes(s, melody, spb, musicBox, 0.22);
    playAccompaniment(
        s, chords, spb,
        {.beatsPerBar = 4, .stepBeats = 2.0, .figure = {0, 1}, .bassGain = 0.3, .harpGain = 0.12, .padGain = 0.12});
    static constexpr std::array<int, 5> twinkles{93, 96, 98, 100, 103};  // A minor pentatonic, high
    for (int k = 0; k < 10; ++k)
        addBell(s, rng.range(0.0, loop), midiToHz(twinkles[static_cast<size_t>(k % 5)]), 0.06, 0.4);
    return looped(std::move(s), loop);
}

// --- the credits roll: its two pieces ------------------------------------------------------

Rendered creditDance(Rng&) {
    // "봄 소풍": a skipping spring dance in G major, 2/4 at 126 beats a minute, music box and
    // harp over a bouncing bass.
    constexpr double spb = 60.0 / 126.0;
    constexpr double loop = 16 * 2 * spb;
    Samples s = loopCanvas(loop, 3.0);
    enum : int { D5 = 74, E5 = 76, FS5 = 78, G5 = 79, A5 = 81, B5 = 83, D6 = 86 };
    static const std::vector<Chord> chords{{55}, {55}, {48}, {50}, {55},       {52, true}, {48}, {50},
                                           {55}, {55}, {48}, {50}, {52, true}, {48},       {50}, {55}};
    static const std::vector<Note> melody{
        {0, 0.5, G5},     {0.5, 0.5, B5},  {1, 1, D6},      {2, 0.5, B5},    {2.5, 0.5, G5},  {3, 1, A5},
        {4, 0.5, E5},     {4.5, 0.5, G5},  {5, 1, A5},      {6, 0.5, FS5},   {6.5, 0.5, A5},  {7, 1, D5},
        {8, 0.5, G5},     {8.5, 0.5, B5},  {9, 1, D6},      {10, 0.5, B5},   {10.5, 0.5, G5}, {11, 1, E5},
        {12, 0.5, E5},    {12.5, 0.5, G5}, {13, 0.5, A5},   {13.5, 0.5, B5}, {14, 2, A5},     {16, 0.5, B5},
        {16.5, 0.5, A5},  {17, 1, G5},     {18, 0.5, A5},   {18.5, 0.5, B5}, {19, 1, D6},     {20, 0.5, G5},
        {20.5, 0.5, E5},  {21, 1, G5},     {22, 0.5, FS5},  {22.5, 0.5, E5}, {23, 1, D5},     {24, 0.5, E5},
        {24.5, 0.5, FS5}, {25, 1, G5},     {26, 0.5, A5},   {26.5, 0.5, B5}, {27, 1, A5},     {28, 0.5, FS5},
        {28.5, 0.5, A5},  {29, 0.5, D6},   {29.5, 0.5, A5}, {30, 2, G5}};
    playNotes(s, melody, spb, musicBox, 0.4);
    playAccompaniment(s, chords, spb,
                      {.beatsPerBar = 2,
                       .stepBeats = 0.5,
                       .figure = {0, 2, 1, 2},
                       .bassGain = 0.36,
                       .harpGain = 0.12,
                       .padGain = 0.05});
    return looped(std::move(s), loop);
}

Rendered creditRoad(Rng& rng) {
    // "집으로 가는 밤길": a slow, warm drive home in F major, 4/4 at 80 beats a minute, harp
    // and pad, a few far twinkles like the lights going by.
    constexpr double spb = 60.0 / 80.0;
    constexpr double loop = 8 * 4 * spb;
    Samples s = loopCanvas(loop, 4.0);
    enum : int { C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81 };
    static const std::vector<Chord> chords{{53}, {50, true}, {58}, {48}, {53}, {57, true}, {58}, {48}};
    static const std::vector<Note> melody{{0, 2, A5},  {2, 1, G5},  {3, 1, F5},  {4, 3, D5},  {7, 1, C5},  {8, 2, D5},
                                          {10, 2, F5}, {12, 4, E5}, {16, 2, A5}, {18, 1, G5}, {19, 1, F5}, {20, 3, D5},
                                          {23, 1, F5}, {24, 2, G5}, {26, 2, E5}, {28, 4, F5}};
    playNotes(s, melody, spb, musicBox, 0.26);
    playAccompaniment(s, chords, spb,
                      {.beatsPerBar = 4,
                       .stepBeats = 1.0,
                       .figure = {0, 1, 2, 1},
                       .bassGain = 0.28,
                       .harpGain = 0.12,
                       .padGain = 0.1});
    static constexpr std::array<int, 5> twinkles{89, 91, 93, 96, 98};  // F major pentatonic, high
    for (int k = 0; k < 8; ++k)
        addBell(s, rng.range(0.0, loop), midiToHz(twinkles[static_cast<size_t>(k % 5)]), 0.05, 0.4);
    return looped(std::move(s), loop);
}

// --- chapter 3: the hut and the fruit game ------------------------------------------------

Rendered wingsFlap(Rng& rng) {
    // A flock taking off: quick soft wing beats, thinning out as the birds rise.
    Samples s = silence(1.0);
    for (int k = 0; k < 9; ++k) {
        double at = 0.07 * k + rng.range(0.0, 0.02);
        addNoiseBurst(s, at,
                      {.length = 0.05,
                       .env = strike(0.004, 0.03, 0.05),
                       .kind = Filter::Bandpass,
                       .freq = rng.range(500, 900),
                       .endFreq = 300,
                       .q = 0.9,
                       .gain = 0.9 - 0.08 * k},
                      rng);
    }
    return {s};
}

Rendered fruitFall(Rng& rng) {
    // A fruit dropping from the tree: a little falling whistle and a soft "tok" in the grass.
    Samples s = silence(0.8);
    addTone(s, 0.0, {.freq = 1300, .endFreq = 600, .length = 0.35, .env = strike(0.02, 0.2, 0.3), .gain = 0.25});
    addTone(s, 0.38,
            {.freq = 260,
             .endFreq = 140,
             .length = 0.12,
             .wave = Wave::Warm,
             .env = strike(0.002, 0.08, 0.1),
             .gain = 0.9});
    addNoiseBurst(
        s, 0.38,
        {.length = 0.05, .env = strike(0.002, 0.03, 0.05), .kind = Filter::Lowpass, .freq = 900, .q = 0.8, .gain = 0.4},
        rng);
    return {s};
}

Rendered basketCatch(Rng& rng) {
    // A catch in the basket: a wicker rustle and a bright two-note "pling".
    Samples s = silence(0.7);
    addNoiseBurst(s, 0.0,
                  {.length = 0.08,
                   .env = strike(0.003, 0.05, 0.08),
                   .kind = Filter::Bandpass,
                   .freq = 2200,
                   .endFreq = 1400,
                   .q = 1.4,
                   .gain = 0.45},
                  rng);
    addBell(s, 0.03, 1318, 0.3, 0.4);
    addBell(s, 0.12, 1976, 0.3, 0.35);
    return {s};
}

// ---------------------------------------------------------------------------------------
// The catalogue, mastering and output.

struct Sound {
    const char* name;
    Rendered (*render)(Rng&);
    double peakDb;           // loudest sample after normalising
    double reverb = 0.0;     // wet level of the room
    double softenHz = 9000;  // gentle low-pass over everything; 0 leaves the top alone
};

// Levels: short effects near -3 dBFS, music a little lower, ambience well below, so the
// game can play them together at full volume.
constexpr std::array kSounds{
    Sound{.name = "button_click", .render = buttonClick, .peakDb = -4},
    Sound{.name = "dialogue_next", .render = dialogueNext, .peakDb = -9, .softenHz = 5000},
    Sound{.name = "not_now", .render = notNow, .peakDb = -8, .softenHz = 3000},
    Sound{.name = "footstep", .render = footstep, .peakDb = -6},
    Sound{.name = "walk_steps", .render = walkSteps, .peakDb = -6},
    Sound{.name = "item_found", .render = itemFound, .peakDb = -3, .reverb = 0.3, .softenHz = 0},
    Sound{.name = "bird_song_1", .render = birdSong1, .peakDb = -10, .reverb = 0.12, .softenHz = 6000},
    Sound{.name = "bird_song_2", .render = birdSong2, .peakDb = -10, .reverb = 0.15, .softenHz = 6000},
    Sound{.name = "bird_chirp", .render = birdChirp, .peakDb = -6, .reverb = 0.12, .softenHz = 6000},
    Sound{.name = "car_depart", .render = carDepart, .peakDb = -4},
    Sound{.name = "car_arrive", .render = carArrive, .peakDb = -4},
    Sound{.name = "diary_open", .render = diaryOpen, .peakDb = -4, .reverb = 0.15, .softenHz = 7000},
    Sound{.name = "diary_page", .render = diaryPage, .peakDb = -6, .softenHz = 7000},
    Sound{.name = "diary_close", .render = diaryClose, .peakDb = -4, .softenHz = 7000},
    Sound{.name = "menu_music", .render = menuMusic, .peakDb = -4, .reverb = 0.35, .softenHz = 0},
    Sound{.name = "story_day", .render = storyDay, .peakDb = -6, .reverb = 0.35, .softenHz = 0},
    Sound{.name = "story_night", .render = storyNight, .peakDb = -6, .reverb = 0.45, .softenHz = 0},
    // the credits roll
    Sound{.name = "credit_dance", .render = creditDance, .peakDb = -5, .reverb = 0.3, .softenHz = 0},
    Sound{.name = "credit_road", .render = creditRoad, .peakDb = -6, .reverb = 0.4, .softenHz = 0},
    Sound{.name = "bugs", .render = bugs, .peakDb = -14, .softenHz = 6000},
    Sound{.name = "cicada", .render = cicada, .peakDb = -14, .softenHz = 6000},
    Sound{.name = "dog_bark", .render = dogBark, .peakDb = -4, .reverb = 0.08},
    Sound{.name = "frog", .render = frog, .peakDb = -6, .reverb = 0.15},
    Sound{.name = "timer_tick", .render = timerTick, .peakDb = -8},
    Sound{.name = "timer_done", .render = timerDone, .peakDb = -3, .reverb = 0.25, .softenHz = 0},
    Sound{.name = "success", .render = success, .peakDb = -3, .reverb = 0.3, .softenHz = 0},
    Sound{.name = "fail", .render = fail, .peakDb = -4, .reverb = 0.2},
    Sound{.name = "countdown_beep", .render = countdownBeep, .peakDb = -5},
    Sound{.name = "countdown_go", .render = countdownGo, .peakDb = -4, .reverb = 0.1, .softenHz = 0},
    Sound{.name = "train_door", .render = trainDoor, .peakDb = -4, .reverb = 0.15},
    Sound{.name = "train_arrive", .render = trainArrive, .peakDb = -4, .softenHz = 7000},
    Sound{.name = "train_depart", .render = trainDepart, .peakDb = -4, .softenHz = 7000},
    Sound{.name = "splash", .render = splash, .peakDb = -3, .softenHz = 7000},
    Sound{.name = "stone_step", .render = stoneStep, .peakDb = -4},
    Sound{.name = "shell_step", .render = shellStep, .peakDb = -5},
    Sound{.name = "jump", .render = jump, .peakDb = -5},
    Sound{.name = "river", .render = river, .peakDb = -14, .softenHz = 6000},
    Sound{.name = "clam_bubble", .render = clamBubble, .peakDb = -5, .reverb = 0.12},
    Sound{.name = "snail_stretch", .render = snailStretch, .peakDb = -6, .reverb = 0.12},
    Sound{.name = "marsh_snail_chirp", .render = marshSnailChirp, .peakDb = -6, .reverb = 0.1},
    Sound{.name = "river_snail_peep", .render = riverSnailPeep, .peakDb = -6, .reverb = 0.2},
    Sound{.name = "mole_pop", .render = molePop, .peakDb = -4},
    Sound{.name = "mole_catch", .render = moleCatch, .peakDb = -4, .reverb = 0.15},
    Sound{.name = "soil_pat", .render = soilPat, .peakDb = -12},
    Sound{.name = "turtle_hide", .render = turtleHide, .peakDb = -5},
    Sound{.name = "dig", .render = dig, .peakDb = -5},
    Sound{.name = "thud", .render = thud, .peakDb = -3},
    Sound{.name = "firefly", .render = firefly, .peakDb = -5, .reverb = 0.3, .softenHz = 0},
    Sound{.name = "firefly_off", .render = fireflyOff, .peakDb = -6, .reverb = 0.25, .softenHz = 0},
    // chapter 3
    Sound{.name = "wings_flap", .render = wingsFlap, .peakDb = -5, .softenHz = 6000},
    Sound{.name = "fruit_fall", .render = fruitFall, .peakDb = -4, .reverb = 0.1},
    Sound{.name = "basket_catch", .render = basketCatch, .peakDb = -4, .reverb = 0.15},
};

/// One-shots start and end in silence, however the voices fell.
void fadeEdges(Samples& s) {
    size_t in = std::min(s.size() / 4, static_cast<size_t>(toSample(0.001)));
    size_t out = std::min(s.size() / 4, static_cast<size_t>(toSample(0.02)));
    for (size_t i = 0; i < in; ++i)
        s[i] =
            static_cast<float>(s[i] * (0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in))));
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] = static_cast<float>(
            s[s.size() - 1 - i] * (0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out))));
}

/// Cuts a one-shot after its last sample above -60 dB of its peak: renderers leave room
/// for reverb and ringing, and the file keeps only what can be heard.
void trimTail(Samples& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    const float floor = peak * 0.001f;
    size_t end = s.size();
    while (end > 0 && std::abs(s[end - 1]) <= floor) --end;
    s.resize(std::min(s.size(), end + static_cast<size_t>(toSample(0.01))));
}

void normalise(Samples& s, double peakDb) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    if (peak <= 0.0f) return;
    double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (float& x : s) x = static_cast<float>(x * gain);
}

/// Room, softening and DC removal, each loop-aware; then one-shots get clean edges and
/// everything its level.
Samples master(const Sound& sound) {
    Rng rng(hashName(sound.name));
    Rendered r = sound.render(rng);
    Samples& s = r.samples;
    if (sound.reverb > 0.0) {
        if (!r.looping) s.resize(s.size() + static_cast<size_t>(toSample(1.5)), 0.0f);  // room to ring out
        Reverb room;
        processSamples(s, r.looping, [&](double x) { return x + sound.reverb * room.process(x); });
    }
    if (sound.softenHz > 0.0) {
        Biquad lowpass;
        lowpass.set(Filter::Lowpass, sound.softenHz, 0.707);
        processSamples(s, r.looping, [&](double x) { return lowpass.process(x); });
    }
    double previousIn = 0.0, previousOut = 0.0;
    processSamples(s, r.looping, [&](double x) {  // DC blocker, about 10 Hz
        previousOut = x - previousIn + 0.9986 * previousOut;
        previousIn = x;
        return previousOut;
    });
    if (!r.looping) {
        trimTail(s);
        fadeEdges(s);
    }
    normalise(s, sound.peakDb);
    return std::move(s);
}

void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string encodeWav(const Samples& s) {
    const auto dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);  // format chunk size
    putLe(out, 1, 2);   // PCM
    putLe(out, 1, 2);   // mono
    putLe(out, kSampleRate, 4);
    putLe(out, kSampleRate * 2, 4);  // bytes per second
    putLe(out, 2, 2);                // block align
    putLe(out, 16, 2);               // bits per sample
    out += "data";
    putLe(out, dataBytes, 4);
    for (float x : s) {
        long v = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
        putLe(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
    }
    return out;
}

/// Writes through a temporary file and a rename, so a build never sees half a file.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    bool written = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        written = file && file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
    }
    std::error_code renameError, ignored;
    if (written) std::filesystem::rename(temporary, path, renameError);
    bool done = written && !renameError;
    if (!done) std::filesystem::remove(temporary, ignored);
    return done;
}

const Sound* findSound(std::string_view name) {
    for (const Sound& s : kSounds)
        if (name == s.name) return &s;
    return nullptr;
}

/// Renders and writes the sounds on all cores (each sound is independent and seeded by
/// its own name, so the order of work does not change a byte). Returns the files that
/// could not be written.
std::vector<std::filesystem::path> writeAll(const std::vector<const Sound*>& sounds, const std::filesystem::path& dir) {
    std::vector<char> ok(sounds.size(), 0);
    std::atomic<size_t> nextIndex{0};
    auto worker = [&] {
        for (size_t i; (i = nextIndex++) < sounds.size();) {
            try {
                ok[i] = writeFile(dir / (std::string(sounds[i]->name) + ".wav"), encodeWav(master(*sounds[i])));
            } catch (const std::exception&) {  // out of memory: report the file, keep the others going
                ok[i] = false;
            }
        }
    };
    size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, sounds.size());
    {
        std::vector<std::jthread> pool;
        for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
        worker();
    }
    std::vector<std::filesystem::path> failed;
    for (size_t i = 0; i < sounds.size(); ++i)
        if (!ok[i]) failed.push_back(dir / (std::string(sounds[i]->name) + ".wav"));
    return failed;
}

constexpr std::string_view kUsage =
    "usage: soundgen OUT_DIR [NAME...]   write NAME.wav (every sound without names) into OUT_DIR\n"
    "       soundgen --list              print the names of all sounds\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

int run(std::span<char* const> args) {
    if (args.empty()) return usage();
    std::string_view first = args[0];
    if (first == "--list") {
        if (args.size() != 1) return usage();
        for (const Sound& s : kSounds) std::cout << s.name << '\n';
        return 0;
    }
    if (first == "--help" || first == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (first.starts_with("-")) {
        std::cerr << "soundgen: unknown option '" << first << "'\n";
        return usage();
    }

    std::vector<const Sound*> chosen;
    for (std::string_view name : args.subspan(1)) {
        const Sound* sound = findSound(name);
        if (!sound) {
            std::cerr << "soundgen: no sound named '" << name << "' (soundgen --list shows the names)\n";
            return 2;
        }
        if (std::find(chosen.begin(), chosen.end(), sound) == chosen.end()) chosen.push_back(sound);
    }
    if (chosen.empty())
        for (const Sound& s : kSounds) chosen.push_back(&s);

    std::filesystem::path dir(first);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        std::cerr << "soundgen: cannot create the output directory '" << dir.string() << "'"
                  << (ec ? ": " + ec.message() : std::string()) << '\n';
        return 1;
    }
    std::vector<std::filesystem::path> failed = writeAll(chosen, dir);
    for (const std::filesystem::path& path : failed) std::cerr << "soundgen: cannot write '" << path.string() << "'\n";
    return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::span<char* const>(argv + 1, static_cast<size_t>(std::max(argc - 1, 0))));
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << '\n';
        return 1;
    }
}
