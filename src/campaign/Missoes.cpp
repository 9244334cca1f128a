#include "Missoes.h"

#include "Stores.h"
#include "Texto.h"

#include <cmath>

namespace Missoes {

namespace {

QString Numero(qint64 n)
{
    return QString::number(n);
}

}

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
        if (!ok || n <= 0 || Uteis::DigitsOnly(u) != u)
            return QString();
        c = QStringLiteral("ID_USU = ") + Numero(n);
    } else {
        c = QStringLiteral("ID > 0");
    }
    if (f.idMundo > 0)
        c += QStringLiteral(" and ID_MUN = ") + Numero(f.idMundo);
    if (f.idCidade > 0)
        c += QStringLiteral(" and ID_CIT = ") + Numero(f.idCidade);
    if (!f.ambiente.isEmpty())
        c += QStringLiteral(" and AMBIENTE = ") + Uteis::QuotedStr(f.ambiente);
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

}
