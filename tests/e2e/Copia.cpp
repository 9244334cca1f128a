/*
 * Starts one copy of the program as a child process and drives it over standard input and output,
 * one line of JSON per step. The constructor lays out the folder and environment before the start,
 * and the destructor ends the process. In between, every request goes through Passo, which blocks
 * until the marked answer line arrives or the wait ends. Clicks, typing and waits hand that answer
 * to Resultado, which turns it into a gtest result; the reading methods pick fields out of it
 * instead. Output not yet consumed stays in m_saida from one step to the next.
 */
#include "Copia.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcessEnvironment>

namespace e2e {

namespace {

// Both paths are fixed at build time. FaltaArtefato checks the same two files that the constructor
// copies and runs.
const QString kBanco = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
const QString kCopia = QStringLiteral(TAVRO_E2E_COPIA);

// Text for failure messages: objects and arrays become one-line JSON, while a plain string comes
// out without quotes and a missing value as empty text.
QString Compacto(const QJsonValue &v)
{
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    return v.toVariant().toString();
}

}

QString FaltaArtefato()
{
    // The database is checked first, so when both files are missing only the database is named.
    if (!QFile::exists(kBanco))
        return QStringLiteral("the rules database dd.dll");
    if (!QFile::exists(kCopia))
        return QStringLiteral("the driven copy tavro-e2e-copy");
    return {};
}

Copia::Copia(const QString &nome, int porta) : m_nome(nome)
{
    // Each copy has its own program folder: its rules database, Config.ini and remembered login.
    QFile::copy(kBanco, m_pasta.filePath(QStringLiteral("dd.dll")));
    m_proc = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The copy reaches the suite's server over loopback, at the port the caller passes.
    env.insert(QStringLiteral("TAVRO_SERVIDOR"), QStringLiteral("http://127.0.0.1:%1").arg(porta));
    env.insert(QStringLiteral("TAVRO_PASTA"), m_pasta.path());
    // A 1366x768 screen, the smallest the program is made for.
    const QString tela = m_pasta.filePath(QStringLiteral("tela.json"));
    QFile f(tela);
    f.open(QIODevice::WriteOnly);
    f.write(R"({"screens": [{"name": "Tela", "x": 0, "y": 0, "width": 1366, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes the JSON out to disk, which has to happen before the start below: the
    // offscreen platform reads this file as the copy comes up.
    f.close();
    // TAVRO_E2E_JANELAS=":1,:2" shows the master's copy on the first X display and the player's
    // on the second, each under its own window manager, to watch the evening as each user sees
    // it on his own screen.
    const QStringList telas = qEnvironmentVariable("TAVRO_E2E_JANELAS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // An unset or empty variable gives no entries, and the copy then runs without a visible
    // window.
    if (telas.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + tela);
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // With ":1,:2" the copy named "jogador" gets ":2" and any other name gets ":1"; with a
        // single ":1" there is no second entry, so the fallback puts both on ":1".
        env.insert(QStringLiteral("DISPLAY"), telas.value(nome == QLatin1String("jogador") ? 1 : 0, telas.first()));
    }
    // Home, data and configuration folders all point into the temporary folder, so neither the
    // tester's own settings nor another copy's leak in.
    env.insert(QStringLiteral("HOME"), m_pasta.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_pasta.filePath(QStringLiteral("dados")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_pasta.filePath(QStringLiteral("config")));
    // The environment counts only for a later start, so it is set once complete and before
    // start().
    m_proc->setProcessEnvironment(env);
    // The copy's error output goes straight to the test's own, leaving standard output for Passo
    // to read.
    m_proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proc->setWorkingDirectory(m_pasta.path());
    m_proc->start(kCopia, {});
    m_proc->waitForStarted(20000);
}

// The process must end here, before the members are destroyed, because m_pasta deletes the folder
// the copy is running in.
Copia::~Copia()
{
    if (!m_proc)
        return;
    // Closing the channel gives the copy the end of its input; it has 20 s to exit by itself
    // before it is killed.
    m_proc->closeWriteChannel();
    if (!m_proc->waitForFinished(20000)) {
        m_proc->kill();
        m_proc->waitForFinished(5000);
    }
}

QJsonObject Copia::Passo(QJsonObject passo, int ms)
{
    if (!Viva())
        return {{"ok", false}, {"erro", QStringLiteral("a cópia não está rodando")}};
    // Compact JSON escapes line breaks inside strings, so the one added here marks the end of the
    // step.
    m_proc->write(QJsonDocument(passo).toJson(QJsonDocument::Compact) + '\n');
    m_proc->waitForBytesWritten(5000);
    QDeadlineTimer prazo(ms);
    for (;;) {
        int fim;
        // Only whole lines are taken; a partial one waits in m_saida for the next read. Lines
        // without the marker are the program's other output and are dropped.
        while ((fim = m_saida.indexOf('\n')) >= 0) {
            const QByteArray linha = m_saida.left(fim);
            m_saida.remove(0, fim + 1);
            // The marker may stand anywhere in the line, so text printed just before it without a
            // line break does not hide the answer. The 6 below is the marker's length, space
            // included.
            const int marca = linha.indexOf("@@E2E ");
            if (marca >= 0)
                return QJsonDocument::fromJson(linha.mid(marca + 6)).object();
        }
        // Checked after the buffer is emptied, so an answer already read counts even if the time
        // has run out.
        if (prazo.hasExpired() || !Viva())
            return {{"ok", false},
                    {"erro", Viva() ? QStringLiteral("a cópia não respondeu em %1 ms").arg(ms)
                                    : QStringLiteral("a cópia terminou (código %1)").arg(m_proc->exitCode())}};
        // Waits at least 1 ms, since the remaining time can reach zero after the check above.
        if (m_proc->waitForReadyRead(int(qMax<qint64>(1, prazo.remainingTime()))))
            m_saida += m_proc->readAllStandardOutput();
    }
}

// An answer without "ok" counts as a failure. The details are added only when the answer carries
// them, and "visto" is cut to 2000 characters.
testing::AssertionResult Copia::Resultado(const QJsonObject &passo, const QJsonObject &r)
{
    if (r.value("ok").toBool())
        return testing::AssertionSuccess();
    auto falha = testing::AssertionFailure();
    falha << m_nome.toStdString() << ": " << Compacto(passo).toStdString() << "\n  "
          << r.value("erro").toString().toStdString();
    if (r.contains("visto"))
        falha << "\n  visto: " << Compacto(r.value("visto")).left(2000).toStdString();
    if (r.contains("janelas"))
        falha << "\n  janelas: " << Compacto(r.value("janelas")).toStdString();
    if (r.value("mensagem").toObject().value("visivel").toBool())
        falha << "\n  mensagem: " << Compacto(r.value("mensagem")).toStdString();
    return falha;
}

testing::AssertionResult Copia::Clica(const QString &alvo, bool duplo)
{
    const QJsonObject p{{"passo", "clica"}, {"alvo", alvo}, {"duplo", duplo}};
    return Resultado(p, Passo(p));
}

// Shares the "arrasta" step with the other overload; the keys tell them apart. Points (10,20) and
// (30,40) travel as [[10,20],[30,40]].
testing::AssertionResult Copia::Arrasta(const QString &alvo, const QList<QPoint> &pontos)
{
    QJsonArray lista;
    for (const QPoint &p : pontos)
        lista.append(QJsonArray{p.x(), p.y()});
    const QJsonObject p{{"passo", "arrasta"}, {"alvo", alvo}, {"pontos", lista}};
    return Resultado(p, Passo(p));
}

testing::AssertionResult Copia::ClicaEm(const QString &alvo, QPoint desvio)
{
    const QJsonObject p{{"passo", "clica"}, {"alvo", alvo}, {"dx", desvio.x()}, {"dy", desvio.y()}};
    return Resultado(p, Passo(p));
}

testing::AssertionResult Copia::Arrasta(const QString &alvo, QPoint de, QPoint ate, int passos)
{
    const QJsonObject p{{"passo", "arrasta"},
                        {"alvo", alvo},
                        {"de", QJsonArray{de.x(), de.y()}},
                        {"ate", QJsonArray{ate.x(), ate.y()}},
                        {"passos", passos}};
    return Resultado(p, Passo(p));
}

testing::AssertionResult Copia::Escreve(const QString &alvo, const QString &texto, bool enter)
{
    const QJsonObject p{{"passo", "escreve"}, {"alvo", alvo}, {"texto", texto}, {"enter", enter}};
    return Resultado(p, Passo(p));
}

testing::AssertionResult Copia::Escolhe(const QString &alvo, const QString &texto, bool duplo, int coluna)
{
    const QJsonObject p{{"passo", "escolhe"}, {"alvo", alvo}, {"texto", texto}, {"duplo", duplo}, {"coluna", coluna}};
    return Resultado(p, Passo(p));
}

testing::AssertionResult Copia::Celula(const QString &alvo, int linha, int coluna, bool duplo)
{
    const QJsonObject p{{"passo", "celula"}, {"alvo", alvo}, {"linha", linha}, {"coluna", coluna}, {"duplo", duplo}};
    return Resultado(p, Passo(p));
}

testing::AssertionResult Copia::Tecla(const QString &alvo, const QString &tecla)
{
    const QJsonObject p{{"passo", "tecla"}, {"alvo", alvo}, {"tecla", tecla}};
    return Resultado(p, Passo(p));
}

testing::AssertionResult Copia::Fecha(const QString &alvo)
{
    const QJsonObject p{{"passo", "fecha"}, {"alvo", alvo}};
    return Resultado(p, Passo(p));
}

testing::AssertionResult Copia::Espera(const QString &cond, const QString &alvo, const QString &valor, int ms)
{
    const QJsonObject p{{"passo", "espera"}, {"cond", cond}, {"alvo", alvo}, {"valor", valor}, {"ms", ms}};
    // The copy does the waiting, so Passo allows 30 s more for its verdict to come back: a 2000 ms
    // condition gets 32000 ms here.
    return Resultado(p, Passo(p, ms + 30000));
}

testing::AssertionResult Copia::Responde(const QString &contem, const QString &botao)
{
    if (auto r = Espera(QStringLiteral("mensagem"), {}, contem); !r)
        return r;
    const QJsonArray botoes = Mensagem().value("botoes").toArray();
    // The caption must match exactly. Button names count from 1, so a match at index 2 clicks
    // "Mensagem/Btn03".
    for (int i = 0; i < botoes.size(); ++i)
        if (botoes.at(i).toString() == botao)
            return Clica(QStringLiteral("Mensagem/Btn0%1").arg(i + 1));
    return testing::AssertionFailure() << m_nome.toStdString() << ": a mensagem não tem o botão \""
                                       << botao.toStdString() << "\": " << Compacto(Mensagem()).toStdString();
}

int Copia::Claridade(const QString &alvo, QPoint desvio)
{
    const QJsonObject p{{"passo", "cor"}, {"alvo", alvo}, {"dx", desvio.x()}, {"dy", desvio.y()}};
    const QJsonObject r = Passo(p);
    // A failed step also marks the running test as failed, without stopping it.
    if (!r.value("ok").toBool()) {
        ADD_FAILURE() << Resultado(p, r).message();
        return -1;
    }
    return r.value("claridade").toInt(-1);
}

// A failed step is recorded against the test, yet the answer is still returned, so Le then gives
// an empty text. To probe for a widget that may be absent, call Passo directly.
QJsonObject Copia::Descreve(const QString &alvo)
{
    const QJsonObject p{{"passo", "le"}, {"alvo", alvo}};
    const QJsonObject r = Passo(p);
    if (!r.value("ok").toBool())
        ADD_FAILURE() << Resultado(p, r).message();
    return r;
}

QString Copia::Le(const QString &alvo)
{
    return Descreve(alvo).value("texto").toString();
}

QList<QStringList> Copia::Linhas(const QString &alvo)
{
    const QJsonObject p{{"passo", "grade"}, {"alvo", alvo}};
    const QJsonObject r = Passo(p);
    if (!r.value("ok").toBool())
        ADD_FAILURE() << Resultado(p, r).message();
    QList<QStringList> linhas;
    for (const QJsonValue &l : r.value("linhas").toArray()) {
        QStringList celulas;
        for (const QJsonValue &c : l.toArray())
            celulas << c.toString();
        linhas << celulas;
    }
    return linhas;
}

// Asks for the same "grade" step as Linhas but reads the titles. A failure is not recorded here:
// the list is just empty, which Valor reports as missing columns.
QStringList Copia::Colunas(const QString &alvo)
{
    const QJsonObject r = Passo({{"passo", "grade"}, {"alvo", alvo}});
    QStringList t;
    for (const QJsonValue &c : r.value("colunas").toArray())
        t << c.toString();
    return t;
}

// Takes two steps, one for the titles and one for the rows, and returns the cell of the first row
// that matches.
QString Copia::Valor(const QString &alvo, const QString &chave, const QString &valor, const QString &coluna)
{
    const QStringList titulos = Colunas(alvo);
    const int k = titulos.indexOf(chave), c = titulos.indexOf(coluna);
    if (k < 0 || c < 0) {
        ADD_FAILURE() << m_nome.toStdString() << ": " << alvo.toStdString() << " não tem as colunas "
                      << chave.toStdString() << "/" << coluna.toStdString() << ": "
                      << titulos.join(QLatin1Char('|')).toStdString();
        return {};
    }
    for (const QStringList &l : Linhas(alvo))
        if (l.value(k) == valor)
            return l.value(c);
    // No matching row gives an empty text and records no failure, the same result as an empty
    // cell.
    return {};
}

QJsonObject Copia::Mensagem()
{
    return Passo({{"passo", "mensagem"}});
}

QStringList Copia::Arvore(const QString &alvo)
{
    QStringList a;
    for (const QJsonValue &v : Passo({{"passo", "arvore"}, {"alvo", alvo}}).value("arvore").toArray())
        a << v.toString();
    return a;
}

QStringList Copia::Janelas()
{
    QStringList j;
    for (const QJsonValue &v : Passo({{"passo", "janelas"}}).value("janelas").toArray())
        j << v.toObject().value("nome").toString();
    return j;
}

QString Copia::Erros()
{
    const QJsonObject s = Passo({{"passo", "sessao"}});
    QString r = s.value("erros").toString();
    // The variable only has to exist, even empty, for the trace to be added; its carriage returns
    // become line breaks so that it reads one entry per line.
    if (qEnvironmentVariableIsSet("TAVRO_E2E_RASTRO"))
        r += QStringLiteral("\ntrace:\n") + s.value("rastro").toString().replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}

}
