/*
 * Builds the SQL condition of the quest listing, turns ratings and status words into what a page
 * shows, and stores quest statuses and campaign notes. Condicao narrows the rows by their stored
 * columns; the favourite and done lists are not expressed there, so Mantida filters those rows by
 * the status word. Campos and Valores are two halves of one save and match by position. Only
 * GravaStatus and AnotaNaCampanha write anything; the other functions compute from their
 * arguments.
 */
#include "Missoes.h"

#include "Anotacoes.h"
#include "Campanha.h"
#include "Consulta.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Missoes {

namespace {

QString Numero(qint64 n)
{
    return QString::number(n);
}

}

// The backslash is doubled first; done last, it would double the ones just added before % and _.
// For 50%_a the result is %50\%\_a%, which matches that text anywhere in the column.
QString PadraoMissao(const QString &texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

QString Condicao(const TFiltroMissao &f, const QString &idUsu)
{
    QString c;
    if (f.lista == Lista::Minhas) {
        const QString u = idUsu.trimmed();
        bool ok = false;
        const qint64 n = u.toLongLong(&ok);
        // toLongLong alone would accept a sign such as "+7", so the text must also be digits only.
        // An empty result means no listing at all, not a listing without filters.
        if (!ok || n <= 0 || Uteis::DigitsOnly(u) != u)
            return QString();
        c = QStringLiteral("ID_USU = ") + Numero(n);
    } else {
        // An opening term that lets each filter below start with " and ". Favoritas and Feitas
        // also come here; Mantida sorts their rows out later.
        c = QStringLiteral("ID > 0");
    }
    if (f.idMundo > 0)
        c += QStringLiteral(" and ID_MUN = ") + Numero(f.idMundo);
    if (f.idCidade > 0)
        c += QStringLiteral(" and ID_CIT = ") + Numero(f.idCidade);
    if (!f.ambiente.isEmpty())
        c += QStringLiteral(" and AMBIENTE = ") + Uteis::QuotedStr(f.ambiente);
    // With de = 5 and ate = 10 a quest of 3 to 8 stays, one of 6 to 8 goes because it starts too
    // late, and one of 3 to 12 goes because it ends too high.
    if (f.de)
        c += QStringLiteral(" and ND_DE <= ") + Numero(*f.de) + QStringLiteral(" and ND_A >= ") + Numero(*f.de);
    if (f.ate)
        c += QStringLiteral(" and ND_A <= ") + Numero(*f.ate);
    if (!f.texto.isEmpty()) {
        const QString p = Uteis::QuotedStr(PadraoMissao(f.texto)) + QStringLiteral(" ESCAPE '\\'");
        c += QStringLiteral(" and (TITULO like ") + p + QStringLiteral(" or DESCRICAO like ") + p + QLatin1Char(')');
    }
    // NOTA is ten minus the average: the best first, the never rated after them.
    c += f.melhores ? QStringLiteral(" order by COALESCE(NOTA, '99'), TITULO") : QStringLiteral(" order by TITULO");
    return c;
}

QString Palavra(Status s)
{
    switch (s) {
    case Status::Favorita: return QStringLiteral("Favorita");
    case Status::Completa: return QStringLiteral("Completa");
    case Status::Falha: return QStringLiteral("Falha");
    case Status::Nenhum: break;
    }
    return QString();
}

Status DaPalavra(const QString &palavra)
{
    // Compares with Palavra's own output, so the words are spelled in one place. The match is
    // exact: an empty, unknown or differently cased word gives Nenhum.
    for (Status s : {Status::Favorita, Status::Completa, Status::Falha})
        if (palavra == Palavra(s))
            return s;
    return Status::Nenhum;
}

bool Mantida(Lista l, const QString &status)
{
    switch (l) {
    case Lista::Favoritas: return DaPalavra(status) == Status::Favorita;
    case Lista::Feitas: {
        const Status s = DaPalavra(status);
        return s == Status::Completa || s == Status::Falha;
    }
    default: return true;
    }
}

int Margem(double media)
{
    // Written as a negation so that NaN also gets the full margin. The cap at 5 below keeps the
    // margin from going under 0.
    if (!(media > 0))
        return 60;
    const double m = std::min(media, 5.0) * 12.0;
    return 60 - int(std::nearbyint(m));
}

double Media(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

bool GravaStatus(const QString &idMissao, Status s)
{
    const QString id = Uteis::DigitsOnly(idMissao);
    if (id.isEmpty() || id != idMissao.trimmed())
        return false;
    const QString secao = QStringLiteral("Missoes");
    const QString sep = QStringLiteral("--");
    Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("D"), secao, sep);
    Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("G"), secao, id, Palavra(s));
    Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("G"), secao, sep, Separador());
    return Uteis::GravaMST();
}

QString Separador()
{
    return QString(98, QLatin1Char('-'));
}

const QStringList &Ambientes()
{
    static const QStringList l{
        QStringLiteral("Todos"),         QStringLiteral("Aéreo"),           QStringLiteral("Aquático"),
        QStringLiteral("Campos ou Planícies"), QStringLiteral("Castelo ou Fortificação"),
        QStringLiteral("Cidades"),       QStringLiteral("Colinas ou Montanhas"), QStringLiteral("Desertos"),
        QStringLiteral("Dungeon"),       QStringLiteral("Estalagens"),      QStringLiteral("Estradas"),
        QStringLiteral("Florestas"),     QStringLiteral("Ilha"),            QStringLiteral("Metrópoles"),
        QStringLiteral("Outro Plano"),   QStringLiteral("Pântanos"),        QStringLiteral("Tavernas"),
        QStringLiteral("Templos"),       QStringLiteral("Terras Sombrias"), QStringLiteral("Vilarejo"),
        QStringLiteral("Vilas")};
    return l;
}

QStringList NiveisDe()
{
    QStringList l{QStringLiteral("Todos")};
    for (int n = 1; n <= 20; ++n)
        l << QString::number(n);
    return l;
}

QStringList NiveisA()
{
    return NiveisDe() << QStringLiteral("99");
}

QString Campos()
{
    return QStringLiteral("ID_USU,ID_MUN,ID_CIT,ND_DE,ND_A,TITULO,AMBIENTE,RESUMO,DESCRICAO");
}

// Must stay in the order of Campos(), nine values for nine columns. The title is cleaned before
// the cut, so the 100 characters count the cleaned text.
QStringList Valores(const TMissao &m, const QString &idUsu)
{
    const int de = std::clamp(m.de, 0, 99), ate = std::clamp(m.ate, 0, 99);
    const QString ambiente = m.ambiente.trimmed().isEmpty() ? QStringLiteral("Todos") : m.ambiente;
    // A city belongs to its world: without a world there is none.
    const qint64 mundo = std::max<qint64>(m.idMundo, 0);
    const qint64 cidade = mundo > 0 ? std::max<qint64>(m.idCidade, 0) : 0;
    return {Uteis::DigitsOnly(idUsu),
            Numero(mundo),
            Numero(cidade),
            Numero(de),
            Numero(ate),
            TituloLimpo(m.titulo).left(100),
            ambiente.left(100),
            m.resumo.left(500),
            m.descricao.left(64000)};
}

QString TituloLimpo(const QString &titulo)
{
    return Uteis::ProperCase(Uteis::StripQuotesCommas(titulo));
}

int MargemPropria(int estrelas)
{
    return 75 - 15 * std::clamp(estrelas, 0, 5);
}

QString NotasComMissao(const QString &notas, const QString &titulo, const QString &resumo, const QString &descricao)
{
    const QChar q = QLatin1Char('\n');
    return notas + q + q + QStringLiteral("Missão: ") + titulo.trimmed() + q + resumo.trimmed() + q + descricao.trimmed();
}

}

namespace Missoes {

void AnotaNaCampanha(const QString &idCampanha, const QString &titulo, const QString &resumo,
                     const QString &descricao)
{
    const QString id = idCampanha.trimmed();
    // The id goes into the SQL condition as text, so it must be a plain positive number before
    // anything is read.
    if (id.isEmpty() || Uteis::DigitsOnly(id) != id || id.toLongLong() <= 0)
        throw std::runtime_error("nenhuma campanha aberta");
    // Read just before writing, past any cache: another copy may have written meanwhile.
    Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                            QStringLiteral("ANOTACOES"), QStringLiteral("ID = ") + id, QString()));
    if (!l.next())
        throw std::runtime_error("campanha não encontrada");
    const Uteis::TAnotacoes guardadas = Uteis::LerAnotacoes(l.value(u"ANOTACOES"));
    const QString notas = NotasComMissao(guardadas.notas, titulo, resumo, descricao);
    // ANOTACOES holds the rules and the notes together, so the rules just read are written back
    // with the new notes. The copy in memory is set after the save: if that throws, memory keeps
    // its old notes.
    Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), id, QStringLiteral("ANOTACOES"),
                      QStringList{Uteis::MontaAnotacoes(guardadas.regras, notas)});
    TCampanha &c = Campanha();
    c.vNotas = notas;
    c.vRegras = guardadas.regras;
}

}
