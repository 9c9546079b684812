/*
 * Encodes samples as Ogg Vorbis in memory. Samples go in by blocks, libvorbis turns them into
 * packets, libogg gathers the packets into pages, and the pages are appended to one buffer. The
 * headers must come first and the end of the stream last, so a writer serves for one sound.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "build/problems.h"
#include "sound/sound.h"

namespace AssetCompiler {
namespace {

constexpr float kQuality = 0.4f;
constexpr std::size_t kBlockFrames = 1024;
// libsndfile draws the stream's serial number from the clock, which is why it does not do the writing.
constexpr int kSerialNumber = 1;

class VorbisWriter final {
 public:
  VorbisWriter(int channels, int rate) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, kQuality) != 0) {
      Refuse("{} channels at {} Hz cannot be encoded", channels, rate);
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, kSerialNumber);

    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Flushing ends the page here, so that the audio starts on a page of its own, as Vorbis in Ogg
    // requires.
    TakePages(ogg_stream_flush);
  }

  // The libvorbis structures point at one another, so a copy would point into the original.
  VorbisWriter(const VorbisWriter&) = delete;

  ~VorbisWriter() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  void Write(const float* samples, int frames) {
    float** channels = vorbis_analysis_buffer(&state, frames);
    for (int frame = 0; frame < frames; ++frame) {
      for (int channel = 0; channel < info.channels; ++channel) channels[channel][frame] = *samples++;
    }
    Analyse(frames);
  }

  // Call it once, after the last Write: a count of 0 tells libvorbis that the stream ends, and the
  // flush brings out the last, partly filled page.
  Bytes Finish() {
    Analyse(0);
    TakePages(ogg_stream_flush);
    return std::move(file);
  }

 private:
  void Analyse(int frames) {
    vorbis_analysis_wrote(&state, frames);
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      ogg_packet packet;
      // The packet can be taken directly because the VBR setup leaves bitrate management off.
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  // Copies each page at once, as its memory belongs to the stream and the next call may reuse it.
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream, &page) != 0;) {
      file.insert(file.end(), page.header, page.header + page.header_len);
      file.insert(file.end(), page.body, page.body + page.body_len);
    }
  }

  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state state;
  vorbis_block block;
  ogg_stream_state stream;
  Bytes file;
};

}  // namespace

Bytes Sound::Encode() const {
  VorbisWriter writer(channels, rate);
  for (std::size_t frame = 0; frame < Frames(); frame += kBlockFrames) {
    // The last block may be shorter, 2500 frames going as 1024, 1024 and 452, but is never 0,
    // which would end the stream early.
    writer.Write(&samples[frame * channels], std::min(kBlockFrames, Frames() - frame));
  }
  return writer.Finish();
}

}  // namespace AssetCompiler
