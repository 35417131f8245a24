// brisvale-sim: the local broker. Prints its API base URL as the first line of standard output.
#include "simulator/SimServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Values that fail the checks here end the program with 2, a server that cannot be created or
// started with 1, each with its message on standard error.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brisvale-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local broker speaking the Brisvale REST API on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the generated prices."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder of the seed data (default: built in)."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption quoteRate(QStringLiteral("quote-rate"),
                                       QStringLiteral("Stream quotes per second per subscribed instrument."),
                                       QStringLiteral("N"), QStringLiteral("2"));
    parser.addOptions({port, seed, data, quoteRate});
    // Handles --help and unknown options itself by printing and ending the process, so the code
    // below runs only with options that parsed.
    parser.process(app);

    bool portOk = false, seedOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    SimOptions options;
    options.seed = parser.value(seed).toUInt(&seedOk);
    bool rateOk = false;
    options.quoteRate = parser.value(quoteRate).toDouble(&rateOk);
    // Tested before the port and the seed, so when several are wrong the rate's message is the one
    // shown.
    if (!rateOk || options.quoteRate <= 0 || options.quoteRate > 1000) {
        std::fprintf(stderr, "brisvale-sim: --quote-rate takes a number above 0 and up to 1000\n");
        return 2;
    }
    // The port is still a full uint here: 70000 is refused, where the quint16 cast below would
    // turn it into 4464.
    if (!portOk || portNumber > 65535 || !seedOk) {
        std::fprintf(stderr, "brisvale-sim: --port and --seed take whole numbers (port up to 65535)\n");
        return 2;
    }
    // The option has no default text, so without it dataDir keeps the value SimOptions starts
    // with.
    if (parser.isSet(data)) options.dataDir = parser.value(data);

    auto server = SimServer::create(options);
    if (!server) {
        std::fprintf(stderr, "brisvale-sim: %s\n", qPrintable(server.error()));
        return 1;
    }
    const auto url = (*server)->start(quint16(portNumber));
    if (!url) {
        std::fprintf(stderr, "brisvale-sim: %s\n", qPrintable(url.error()));
        return 1;
    }
    std::printf("%s\n", qPrintable(url->toString()));
    // Standard output to a pipe is buffered in blocks and exec() blocks, so without the flush a
    // reader could wait for the URL indefinitely.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
