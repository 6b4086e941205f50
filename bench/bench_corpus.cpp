/*
 * Builds the benchmark's PDF files with qpdf. CorpusPlan only works out names and paths, and
 * WriteCorpus hands each entry in order to Write. Write starts an empty document, adds the text
 * pages and then the image pages, and saves it with stream compression off and object streams only
 * when the entry asks for them. Text pages share one font object. Each image page carries its own
 * JPEG of pseudo-random noise, seeded by the page's index.
 */
#include "bench_corpus.h"

#include <cstdint>

#include <qpdf/Pl_DCT.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace bench {
namespace {

// Noise of this size makes a JPEG file of about 2 MB.
constexpr int kImageWidth = 2200;
constexpr int kImageHeight = 1500;
// Lines of text on a text page: about 0.9 KB of page content, left uncompressed.
constexpr int kTextLines = 14;

// xorshift64*: fast, deterministic bytes that no compressor can shrink.
std::string PseudoRandomBytes(size_t count, uint64_t seed) {
    std::string bytes(count, '\0');
    // The +1 keeps seed 0 from starting the xorshift at zero, a state it would never leave.
    uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    // Each step of the generator yields 8 bytes.
    for (size_t i = 0; i < count; i += 8) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        uint64_t value = state * 0x2545F4914F6CDD1Dull;
        // Bytes are taken low byte first. A final partial step is cut short: for count 10, the
        // second step writes only bytes 8 and 9.
        for (size_t k = 0; k < 8 && i + k < count; ++k) bytes[i + k] = char(value >> (8 * k));
    }
    return bytes;
}

QPDFObjectHandle NewPage(QPDF& pdf, const std::string& content, QPDFObjectHandle resources) {
    // The page dictionary is parsed from text. Contents and resources are attached afterwards
    // because they are live objects, not text.
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    page.replaceKey("/Resources", resources);
    return pdf.makeIndirectObject(page);
}

void AddTextPages(QPDF& pdf, int pages) {
    // One indirect font object serves every text page of the file.
    QPDFObjectHandle font = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    QPDFObjectHandle resources = QPDFObjectHandle::parse("<< /Font << >> >>");
    resources.getKey("/Font").replaceKey("/F1", font);
    QPDFPageDocumentHelper helper(pdf);
    for (int i = 1; i <= pages; ++i) {
        // For page 3 the stream starts with "(Page 3 of a long report.) Tj". The 14 T* lines that
        // follow give 15 lines, spaced 14 points apart, going down from y 720.
        std::string content = "BT /F1 12 Tf 14 TL 72 720 Td (Page " + std::to_string(i) +
                              " of a long report.) Tj\n";
        for (int line = 1; line <= kTextLines; ++line) {
            content += "T* (Line " + std::to_string(line) +
                       " of the page, with a sentence of ordinary text in it.) Tj\n";
        }
        content += "ET\n";
        // shallowCopy gives each page its own resources dictionary, while /F1 still points at the
        // one shared font. Passing false appends, so pages stay in order 1..N.
        helper.addPage(QPDFPageObjectHelper(NewPage(pdf, content, resources.shallowCopy())), false);
    }
}

// A real JPEG of random noise: readers can decode it, and its bytes are as
// incompressible as a photograph's.
std::string NoiseJpeg(uint64_t seed) {
    // The image is 2200 × 1500 × 3 = 9,900,000 bytes of RGB samples.
    std::string pixels = PseudoRandomBytes(size_t(kImageWidth) * kImageHeight * 3, seed);
    std::string jpeg;
    Pl_String sink("jpeg", nullptr, jpeg);
    Pl_DCT encoder("noise", &sink, kImageWidth, kImageHeight, 3, JCS_RGB);
    encoder.write(reinterpret_cast<const unsigned char*>(pixels.data()), pixels.size());
    // finish flushes the encoder through to the sink. Before it, jpeg holds no complete image.
    encoder.finish();
    return jpeg;
}

// Each page shows one JPEG image of about 2 MB.
void AddImagePages(QPDF& pdf, int pages) {
    QPDFPageDocumentHelper helper(pdf);
    for (int i = 0; i < pages; ++i) {
        QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf);
        image.replaceDict(QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Image /Width " + std::to_string(kImageWidth) +
            " /Height " + std::to_string(kImageHeight) +
            " /ColorSpace /DeviceRGB /BitsPerComponent 8 >>"));
        // The seed i+1 differs on every page. The /DCTDecode filter with null parameters stores
        // the JPEG bytes as they are, already encoded.
        image.replaceStreamData(NoiseJpeg(uint64_t(i) + 1), QPDFObjectHandle::newName("/DCTDecode"),
                                QPDFObjectHandle::newNull());
        QPDFObjectHandle resources = QPDFObjectHandle::parse("<< /XObject << >> >>");
        resources.getKey("/XObject").replaceKey("/Im0", image);
        // The image is drawn 540 by 368 points at (36, 400). 540/368 ≈ 1.467 matches the pixel
        // ratio 2200/1500.
        std::string content = "q 540 0 0 368 36 400 cm /Im0 Do Q\n";
        helper.addPage(QPDFPageObjectHelper(NewPage(pdf, content, resources)), false);
    }
}

void Write(const CorpusFile& file) {
    QPDF pdf;
    // The document must exist as an empty PDF before pages can be added to it.
    pdf.emptyPDF();
    AddTextPages(pdf, file.textPages);
    AddImagePages(pdf, file.imagePages);
    QPDFWriter writer(pdf, file.path.c_str());
    writer.setCompressStreams(false);  // page content as plain text, as some makers leave it
    if (file.objectStreams) writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
}

}  // namespace

std::vector<CorpusFile> CorpusPlan(const std::string& folder) {
    auto file = [&folder](const char* name, int text, int images, bool objectStreams) {
        // A name of "one_page.pdf" in folder "/tmp/x" gives the path "/tmp/x/one_page.pdf".
        return CorpusFile{name, folder + "/" + name, text, images, objectStreams};
    };
    return {
        file("text_100000.pdf", 100000, 0, false),
        file("text_10000.pdf", 10000, 0, false),
        file("one_page.pdf", 1, 0, false),
        file("text_1000_objstm.pdf", 1000, 0, true),
        file("images_50mb.pdf", 1, 25, false),
        file("images_150mb.pdf", 1, 75, false),
    };
}

void WriteCorpus(const std::vector<CorpusFile>& files) {
    // Each file is built in a QPDF object of its own, which is released before the next file
    // starts.
    for (const CorpusFile& file : files) Write(file);
}

}  // namespace bench
