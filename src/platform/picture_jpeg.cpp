#include "platform/picture_jpeg.h"

#include <QImage>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
}

namespace platform::detail {

namespace {

// Centimetres per inch, for the density of a JFIF header.
constexpr double kCentimetresPerInch = 2.54;

// libjpeg's pixels laid out as 0xFFRRGGBB words, the picture's own.
constexpr J_COLOR_SPACE kNativeWords = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Everything a decoding touches, owned by its caller: libjpeg leaves a
// failed decoding by a long jump back to where it started, past any object
// made on the way.
struct Decoder {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr errors{};
  jpeg_source_mgr input{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
  std::string_view bytes;
  int64_t max_pixels = 0;
  QImage* out = nullptr;
  std::vector<JSAMPLE> cmyk_row;
  // Huffman-coded data needed past its end: the decoder's warning that its
  // data segment ended early ("premature end of data segment").
  bool segment_ended = false;
  // The input ran out: the end marker that the decoder was then given is not
  // the file's.
  bool ran_out = false;
  // An arithmetic-coded scan still had rows of blocks after the one it was
  // decoding when the input ran out: that coding reads the end of its data
  // as zeros by design, and says nothing.
  bool rows_left = false;
};

Decoder& decoder_of(j_common_ptr cinfo) { return *static_cast<Decoder*>(cinfo->client_data); }
Decoder& decoder_of(j_decompress_ptr cinfo) { return *static_cast<Decoder*>(cinfo->client_data); }

// The data ended before the last pixel, as far as the decoding has come.
bool cut_so_far(const Decoder& d) { return d.segment_ended || d.rows_left; }

// Once every pixel is decoded: the data ended before the last pixel. A
// progressive file that ran out between two scans lacks the later scans,
// which refine coefficients still short of their full precision.
bool cut_short(const Decoder& d) {
  if (cut_so_far(d)) return true;
  const jpeg_decompress_struct& c = d.cinfo;
  if (!d.ran_out || !c.progressive_mode || !c.coef_bits) return false;
  for (int component = 0; component < c.num_components; ++component) {
    for (int k = 0; k < DCTSIZE2; ++k) {
      if (c.coef_bits[component][k] != 0) return true;
    }
  }
  return false;
}

void leave_on_error(j_common_ptr cinfo) { std::longjmp(decoder_of(cinfo).failed, 1); }

// Warnings are counted, never printed.
void note_message(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // a trace
  ++cinfo->err->num_warnings;
  if (cinfo->err->msg_code == JWRN_HIT_MARKER) decoder_of(cinfo).segment_ended = true;
}

void say_nothing(j_common_ptr) {}

void start_input(j_decompress_ptr) {}
void end_input(j_decompress_ptr) {}

// Past the file's last byte the decoder gets an end marker, as libjpeg
// advises, and the moment is noted.
boolean refill_input(j_decompress_ptr cinfo) {
  static const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};
  Decoder& d = decoder_of(cinfo);
  if (!d.ran_out) {
    d.ran_out = true;
    d.rows_left = cinfo->arith_code && cinfo->input_iMCU_row + 1 < cinfo->total_iMCU_rows;
  }
  cinfo->src->next_input_byte = kEndOfImage;
  cinfo->src->bytes_in_buffer = sizeof kEndOfImage;
  return TRUE;
}

void skip_input(j_decompress_ptr cinfo, long n) {
  if (n <= 0) return;
  if (static_cast<unsigned long>(n) > cinfo->src->bytes_in_buffer) {
    refill_input(cinfo);  // a segment longer than what is left
    return;
  }
  cinfo->src->next_input_byte += n;
  cinfo->src->bytes_in_buffer -= static_cast<size_t>(n);
}

// Called before each row of blocks is read: once the data is known to be cut,
// the rest would only be decoded from nothing.
void stop_when_cut(j_common_ptr cinfo) {
  if (cut_so_far(decoder_of(cinfo))) std::longjmp(decoder_of(cinfo).failed, 1);
}

// A CMYK row as Qt's reader takes it: the inks of an Adobe file, stored
// inverted (the usual kind), each darkened by the black.
void cmyk_to_words(const JSAMPLE* in, uint32_t* out, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, in += 4) {
    const uint32_t k = in[3];
    out[x] = 0xFF000000u | ((k * in[0] / 255) << 16) | ((k * in[1] / 255) << 8) | (k * in[2] / 255);
  }
}

// The decoding itself. Every value it needs after a long jump lives in `d`.
LoadError decode(Decoder& d) {
  jpeg_decompress_struct& c = d.cinfo;
  if (setjmp(d.failed)) {
    if (cut_so_far(d) || d.ran_out) return LoadError::incomplete;
    return d.errors.msg_code == JERR_OUT_OF_MEMORY ? LoadError::out_of_memory : LoadError::not_a_picture;
  }
  jpeg_create_decompress(&c);
  d.input.init_source = start_input;
  d.input.fill_input_buffer = refill_input;
  d.input.skip_input_data = skip_input;
  d.input.resync_to_restart = jpeg_resync_to_restart;
  d.input.term_source = end_input;
  d.input.next_input_byte = reinterpret_cast<const JOCTET*>(d.bytes.data());
  d.input.bytes_in_buffer = d.bytes.size();
  c.src = &d.input;
  d.progress.progress_monitor = stop_when_cut;
  c.progress = &d.progress;
  jpeg_read_header(&c, TRUE);
  if (int64_t{c.image_width} * c.image_height > d.max_pixels) return LoadError::too_large;
  const bool cmyk = c.jpeg_color_space == JCS_CMYK || c.jpeg_color_space == JCS_YCCK;
  c.out_color_space = cmyk ? JCS_CMYK : kNativeWords;
  jpeg_start_decompress(&c);
  *d.out = QImage(static_cast<int>(c.output_width), static_cast<int>(c.output_height), QImage::Format_RGB32);
  if (d.out->isNull()) return LoadError::out_of_memory;
  if (cmyk) d.cmyk_row.resize(size_t{c.output_width} * 4);
  uchar* const bits = d.out->bits();
  const qsizetype stride = d.out->bytesPerLine();
  while (c.output_scanline < c.output_height) {
    uchar* const line = bits + stride * c.output_scanline;
    JSAMPROW row = cmyk ? d.cmyk_row.data() : line;
    if (jpeg_read_scanlines(&c, &row, 1) != 1) return LoadError::not_a_picture;
    if (cmyk) cmyk_to_words(d.cmyk_row.data(), reinterpret_cast<uint32_t*>(line), c.output_width);
  }
  if (cut_short(d)) return LoadError::incomplete;
  if (c.saw_JFIF_marker && (c.density_unit == 1 || c.density_unit == 2)) {
    const double per_metre = c.density_unit == 1 ? 100 / kCentimetresPerInch : 100;
    d.out->setDotsPerMeterX(static_cast<int>(per_metre * c.X_density));
    d.out->setDotsPerMeterY(static_cast<int>(per_metre * c.Y_density));
  }
  return LoadError::none;
}

}  // namespace

bool is_jpeg(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8;
}

LoadError decode_jpeg(std::string_view bytes, int64_t max_pixels, QImage& out) {
  Decoder d;
  d.bytes = bytes;
  d.max_pixels = max_pixels;
  d.out = &out;
  d.cinfo.err = jpeg_std_error(&d.errors);
  d.errors.error_exit = leave_on_error;
  d.errors.emit_message = note_message;
  d.errors.output_message = say_nothing;
  d.cinfo.client_data = &d;
  const LoadError error = decode(d);
  jpeg_destroy_decompress(&d.cinfo);
  if (error != LoadError::none) out = QImage();
  return error;
}

}  // namespace platform::detail
