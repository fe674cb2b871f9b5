#pragma once

#include <QList>

#include <vector>

namespace ombrin {

// Changes the speed of interleaved float audio without changing its pitch (WSOLA: windowed pieces
// of the input, each shifted a little to line up with the one before, overlapped and added). At
// rate 1 the audio passes through untouched. Speech at 0.5x to 2x sounds natural.
class TimeStretcher
{
public:
    TimeStretcher(int sampleRate, int channels, double rate);

    double rate() const { return m_rate; }
    int channels() const { return m_channels; }

    // Appends input frames (interleaved).
    void push(const float *samples, qsizetype frames);
    // No more input: what is held comes out of pull() as well.
    void finishInput();
    // Takes up to `frames` output frames into out (interleaved); returns how many it gave.
    qsizetype pull(float *out, qsizetype frames);
    // True when the input was finished and every output frame has been pulled.
    bool isDrained() const;

private:
    void produce();

    int m_channels;
    double m_rate;
    qsizetype m_hop;    // output frames per step (half a window)
    qsizetype m_search; // how far a piece may shift, in frames, either way
    std::vector<float> m_window;
    std::vector<float> m_input;   // from input frame m_inputBase on
    qsizetype m_inputBase = 0;
    qsizetype m_inputEnd = 0;     // frames pushed so far (plus padding once finished)
    qsizetype m_sourceFrames = 0; // real frames pushed
    double m_position = 0;        // where the next piece ideally starts, in input frames
    qsizetype m_previous = -1;    // where the last piece started, -1 before the first
    std::vector<float> m_overlap; // second half of the last windowed piece
    std::vector<float> m_output;
    qsizetype m_outputRead = 0;
    bool m_finished = false;
    bool m_flushed = false;
};

} // namespace ombrin
