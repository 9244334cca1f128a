/*
 * Serves the notes and logs panel: maps a title to a view, a view to its column and texts, and
 * moves the contents to and from the campaign row. Carrega, SalvaNotas and LimpaLog reach the
 * server through the three functions held by FontesNotas, while the notes and house rules are also
 * kept in memory in Campanha(). Failures travel as exceptions, so a caller must be ready to catch
 * them.
 */
#include "NotasMestre.h"

#include "Anotacoes.h"
#include "Campanha.h"
#include "Consulta.h"
#include "Sessao.h"
#include "Stores.h"

#include <stdexcept>

namespace {

// The campaign id as a whole number; the statements take nothing else.
QString campanhaNotas()
{
    const auto id = Uteis::IdValido(Sessao().vID_CMP);
    if (!id || *id < 1)
        throw std::runtime_error("nenhuma campanha aberta");
    return QString::number(*id);
}

}

TFontesNotas &FontesNotas()
{
    // One set shared by the whole program and returned by reference, so replacing a function here
    // changes it for every later call.
    static TFontesNotas f{
        [](const QString &coluna) {
            return Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"), coluna, campanhaNotas());
        },
        [](const QString &anotacoes) {
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), campanhaNotas(),
                              QStringLiteral("ANOTACOES"), QStringList{anotacoes});
        },
        [](const QString &coluna) {
            // The column name is joined to the statement as it comes, so callers must pass a fixed
            // name such as those from Coluna.
            if (!Uteis::ServerExec(QStringLiteral("update campanha.campanha Set ") + coluna +
                                   QStringLiteral(" = Null where ID = ") + campanhaNotas()))
                throw std::runtime_error("o servidor não limpou o log");
        },
    };
    return f;
}

namespace NotasMestre {

namespace {

// Held in 64 bits because the value does not fit a signed 32-bit integer.
constexpr qint64 kMaxContador = 4294967295LL;

qsizetype regras()
{
    return Campanha().vRegras.size();
}

}

TVista VistaDoTitulo(const QString &titulo)
{
    if (titulo == TituloNotas)
        return TVista::Notas;
    if (titulo == TituloTurnos)
        return TVista::Turnos;
    if (titulo == TituloFichas)
        return TVista::Fichas;
    return TVista::Nenhuma;
}

QString Titulo(TVista vista)
{
    switch (vista) {
    case TVista::Notas: return TituloNotas;
    case TVista::Turnos: return TituloTurnos;
    case TVista::Fichas: return TituloFichas;
    case TVista::Nenhuma: break;
    }
    return QString();
}

QString Coluna(TVista vista)
{
    switch (vista) {
    case TVista::Notas: return QStringLiteral("ANOTACOES");
    case TVista::Turnos: return QStringLiteral("TURNOS");
    case TVista::Fichas: return QStringLiteral("LOG");
    case TVista::Nenhuma: break;
    }
    return QString();
}

QString VistaMestre(const QString &turnos)
{
    // "a<PDJ>b</PDJ>c<MST>d</MST>" becomes "acd": the first kind of part goes with its text, the
    // second loses only its marks.
    static const QString abre = QStringLiteral("<PDJ>"), fecha = QStringLiteral("</PDJ>");
    QString r;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype i = turnos.indexOf(abre, pos);
        // Only a closing mark after the opening one ends a players' part; a stray one
        // before it is plain text.
        const qsizetype f = i < 0 ? -1 : turnos.indexOf(fecha, i + abre.size());
        if (f < 0)
            break;
        r += QStringView(turnos).mid(pos, i - pos);
        pos = f + fecha.size();
    }
    // Copies what follows the last complete part, including a "<PDJ>" that is never closed;
    // without this the end of the log would be lost.
    r += QStringView(turnos).mid(pos);
    r.remove(QStringLiteral("<MST>"));
    r.remove(QStringLiteral("</MST>"));
    return r;
}

QString ContadorAbertura(TVista vista, qsizetype tamanho)
{
    // The rules share the column with the notes, so their length comes off the limit: 130
    // characters of rules leave 64870.
    if (vista == TVista::Notas)
        return QString::number(tamanho) + QLatin1Char('/') + QString::number(65000 - regras());
    return QString::number(tamanho) + QStringLiteral("/60000");
}

QString ContadorEdicao(TVista vista, qsizetype tamanho)
{
    if (vista == TVista::Notas)
        return QString::number(tamanho) + QLatin1Char('/') + QString::number(kMaxContador - regras());
    return QString::number(tamanho) + QLatin1Char('/') + QString::number(kMaxContador);
}

QString PerguntaLimpar(TVista vista)
{
    if (vista == TVista::Turnos)
        return QStringLiteral("Confirma Limpar permanentemente todo o histórico de Combates e Ações?");
    if (vista == TVista::Fichas)
        return QStringLiteral("Confirma Limpar permanentemente todo o histórico das Fichas?");
    return QString();
}

QString Carrega(TVista vista)
{
    switch (vista) {
    // The notes come from memory without asking the server; the two logs are read afresh at each
    // call.
    case TVista::Notas: return Campanha().vNotas;
    case TVista::Turnos: return VistaMestre(FontesNotas().Ler(QStringLiteral("TURNOS")));
    case TVista::Fichas: return FontesNotas().Ler(QStringLiteral("LOG"));
    case TVista::Nenhuma: break;
    }
    return QString();
}

void SalvaNotas(const QString &notas)
{
    // Memory is changed last, so an exception while reading or writing leaves vNotas and vRegras
    // as they were.
    const TFontesNotas &f = FontesNotas();
    const QString regrasGuardadas = Uteis::LerAnotacoes(f.Ler(QStringLiteral("ANOTACOES"))).regras;
    f.GravaAnotacoes(Uteis::MontaAnotacoes(regrasGuardadas, notas));
    TCampanha &c = Campanha();
    c.vNotas = notas;
    c.vRegras = regrasGuardadas;
}

void LimpaLog(TVista vista)
{
    // This guard matters: Coluna gives "ANOTACOES" for the notes view, and clearing that would
    // erase both the notes and the house rules.
    if (vista != TVista::Turnos && vista != TVista::Fichas)
        return;
    FontesNotas().Limpa(Coluna(vista));
}

}
