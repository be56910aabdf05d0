// A stand-in for the controller simulator, for tests: it takes the
// simulator's command line, checks the function-data file (header, inflate,
// check sum) before it listens on the link's socket, never speaks first,
// answers the handshake (0x12), poll (0x01) and read-back (0x11) requests,
// never the change message (0x02), and logs every message in hexadecimal
// with a monotonic time stamp in milliseconds.
//
// PELKO_SIM_SCRIPT scripts it, entries separated by ';':
//   log=PATH        the log file
//   handshake=HEX   the handshake reply (default 00)
//   poll=HEX        the poll reply (default: header 01 and, for every pair
//                   asked for, an object of type 0x50 with unit and value)
//   unit=N value=N  unit and value of those default objects (1 and 0)
//   readback=HEX    the read-back reply (default: none, an empty reply)
//   nolisten        never listen; exit after 30 s
//   mute=N          stop answering after N poll requests (and stay)
//   late=MS         wait before every poll reply
//   exitafter=N     exit after the N-th read-back reply
//   ignoreeof       stay when the program closes the link
//   short           reply frames claim 16 bytes more than they carry
#include "codec/DatEeprom.h"
#include "codec/RGLDatDatei.h"
#include "platform/ZoRuntimeDir.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

FILE* g_log = nullptr;
std::string g_socket;

long long NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::string Hex(const Bytes& b)
{
    std::string s;
    char buf[4];
    for (size_t i = 0; i < b.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02x" : "%02x", b[i]);
        s += buf;
    }
    return s;
}

void Log(const std::string& what, const Bytes& bytes = {})
{
    if (!g_log)
        return;
    std::fprintf(g_log, "%lld %s%s%s\n", NowMs(), what.c_str(), bytes.empty() ? "" : " ", Hex(bytes).c_str());
    std::fflush(g_log);
}

[[noreturn]] void Quit(int code)
{
    if (!g_socket.empty())
        ::unlink(g_socket.c_str());
    Log("exit " + std::to_string(code));
    std::exit(code);
}

Bytes FromHex(const std::string& text)
{
    Bytes out;
    std::string digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

std::map<std::string, std::string> Script()
{
    std::map<std::string, std::string> script;
    const char* env = std::getenv("PELKO_SIM_SCRIPT");
    std::stringstream in(env ? env : "");
    std::string entry;
    while (std::getline(in, entry, ';')) {
        const size_t eq = entry.find('=');
        script[entry.substr(0, eq)] = eq == std::string::npos ? std::string() : entry.substr(eq + 1);
    }
    return script;
}

int ScriptInt(const std::map<std::string, std::string>& s, const char* key, int fallback)
{
    const auto it = s.find(key);
    return it == s.end() ? fallback : std::atoi(it->second.c_str());
}

// The file as the program writes it: the binary kind's header, the image
// (inflated when compressed) and its check sum.
bool CheckFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    DatHeader header;
    wxString error;
    if (!in || !header.ReadBinary(in, error))
        return false;
    DatEeprom image;
    if (!image.Alloc(DatHeader::GetEepromSize(header.GetDevice()), 0) ||
        !image.SetDataLength(header.GetDataSize()))
        return false;
    in.read(image.GetData(), header.GetDataSize());
    if (static_cast<uint32_t>(in.gcount()) != header.GetDataSize())
        return false;
    image.SetCompressed(header.GetCompression() != 0);
    return (!image.IsCompressed() || image.Decompress()) && image.CheckCrc();
}

bool ReadAll(int fd, uint8_t* p, size_t n)
{
    while (n > 0) {
        const ssize_t k = ::read(fd, p, n);
        if (k <= 0) {
            if (k < 0 && errno == EINTR)
                continue;
            return false;
        }
        p += k;
        n -= size_t(k);
    }
    return true;
}

bool ReadFrame(int fd, Bytes& out)
{
    uint8_t head[4];
    if (!ReadAll(fd, head, 4))
        return false;
    const uint32_t n = head[0] | head[1] << 8 | head[2] << 16 | uint32_t(head[3]) << 24;
    if (n > (1u << 20))
        return false;
    out.resize(n);
    return n == 0 || ReadAll(fd, out.data(), n);
}

void WriteFrame(int fd, const Bytes& payload, bool shortFrame)
{
    const uint32_t n = uint32_t(payload.size()) + (shortFrame ? 16 : 0);
    Bytes frame = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    (void)!::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
    Log("tx", payload);
}

Bytes DefaultPollReply(const Bytes& request, int unit, int value)
{
    Bytes reply = {0x01};
    for (size_t i = 1; i + 2 < request.size(); i += 3) {
        const auto v = uint32_t(value);
        const Bytes object = {
            request[i],      request[i + 1],   request[i + 2],  6, 0x50, uint8_t(unit), uint8_t(v),
            uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        reply.insert(reply.end(), object.begin(), object.end());
    }
    return reply;
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing here needs wxWidgets' start-up, whose modules (the drawing
    // styles among them) want a display. A stand-in never outlives the test
    // that started it, even when that test crashes or is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto script = Script();
    if (script.count("log"))
        g_log = std::fopen(script.at("log").c_str(), "a");
    std::string args;
    for (int i = 1; i < argc; ++i)
        args += std::string(i > 1 ? "|" : "") + argv[i];
    Log("pid " + std::to_string(::getpid()));
    Log("start " + args);
    if (argc != 12 || std::strcmp(argv[1], "ServerNr") != 0 || std::strcmp(argv[3], "IPC-V") != 0 ||
        std::strcmp(argv[5], "Model") != 0 || std::strcmp(argv[7], "Timestamp") != 0 ||
        std::strcmp(argv[9], "ProcID") != 0)
        Quit(2);
    if (!CheckFile(argv[11])) {
        Log("file bad");
        Quit(3);
    }
    Log("file ok");
    if (script.count("nolisten")) {
        ::sleep(30);
        Quit(0);
    }
    g_socket = std::string(ZoGetSocketPath(argv[2]).fn_str());
    if (g_socket.empty())
        Quit(4);
    ::unlink(g_socket.c_str());
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, g_socket.c_str(), sizeof addr.sun_path - 1);
    const mode_t old = ::umask(0177);
    const bool bound = ::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::umask(old);
    if (!bound || ::chmod(g_socket.c_str(), 0600) != 0 || ::listen(server, 1) != 0)
        Quit(5);
    Log("listen");
    pollfd p{server, POLLIN, 0};
    if (::poll(&p, 1, 20000) != 1)
        Quit(6);
    const int fd = ::accept(server, nullptr, nullptr);
    if (fd < 0)
        Quit(7);
    Log("accept");
    // The scripted replies, prepared once.
    const Bytes handshake = script.count("handshake") ? FromHex(script.at("handshake")) : Bytes{0};
    const bool pollScripted = script.count("poll") > 0;
    Bytes pollReply = pollScripted ? FromHex(script.at("poll")) : Bytes{};
    Bytes lastPoll;
    const Bytes readBackReply = script.count("readback") ? FromHex(script.at("readback")) : Bytes{};
    const int unit = ScriptInt(script, "unit", 1);
    const int value = ScriptInt(script, "value", 0);
    const bool shortFrame = script.count("short") > 0;
    const int mute = ScriptInt(script, "mute", -1);
    const int late = ScriptInt(script, "late", 0);
    const int exitAfter = ScriptInt(script, "exitafter", -1);
    int polls = 0;
    int readBacks = 0;
    Bytes msg;
    while (ReadFrame(fd, msg)) {
        Log("rx", msg);
        if (msg.empty())
            continue;
        switch (msg[0]) {
        case 0x12:
            WriteFrame(fd, handshake, false);
            break;
        case 0x01:
            if (++polls > mute && mute >= 0) {
                Log("mute");
                for (;;)
                    ::pause();
            }
            if (late > 0)
                ::usleep(useconds_t(late) * 1000);
            // The default reply is made again only for another request.
            if (!pollScripted && msg != lastPoll) {
                lastPoll = msg;
                pollReply = DefaultPollReply(msg, unit, value);
            }
            WriteFrame(fd, pollReply, shortFrame);
            break;
        case 0x11:
            WriteFrame(fd, readBackReply, shortFrame);
            if (++readBacks == exitAfter)
                Quit(0);
            break;
        default:
            break;
        }
    }
    Log("eof");
    if (script.count("ignoreeof"))
        for (;;)
            ::pause();
    Quit(0);
}
