#pragma once
// A sound: a name, a length and, for a host that plays it, the samples.
// Clips are shared: sources hold a shared pointer, the art catalogue one per name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace media {

// 16-bit samples, channels interleaved.
struct AudioSamples {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> data;
};

class AudioClip {
public:
    // A clip without samples: headless hosts need no more. A length that is
    // negative or not a number is taken as 0.
    AudioClip(std::string name, float lengthSeconds);
    // The length follows from the samples; a clip whose rate or channel count
    // is not positive is empty.
    AudioClip(std::string name, std::shared_ptr<const AudioSamples> samples);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // Null for a clip made without samples.
    const std::shared_ptr<const AudioSamples>& samples() const { return samples_; }

private:
    std::string name_;
    float length_ = 0;
    std::shared_ptr<const AudioSamples> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace media
