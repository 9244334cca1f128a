#include "ListasMagia.h"

#include "Ficha.h"
#include "Listas.h"
#include "Trace.h"

#include <algorithm>

namespace Magias {

namespace {

const QString kSecaoMagias = QStringLiteral("Magias");
const QString kSecaoDia = QStringLiteral("Dia");

std::optional<qint64> inteiroListas(const QString &t)
{
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

void descartaListas(const QString &origem, const QString &elemento)
{
    // The error buffer, not the trace: the running procedure's name stays as it is.
    Uteis::AppendError(QStringLiteral("Magias: ") + (origem.isEmpty() ? QString() : origem + QStringLiteral(" ")) +
                 QStringLiteral("elemento ignorado: ") + elemento);
}

// The whole numbers of "id[a][b][c]": the id and up to `partes` bracketed values (a missing
// one reads 0). None when any of them is no whole number or the id is below 1.
std::optional<QList<qint64>> entradaListas(const QString &texto, int partes)
{
    const qsizetype abre = texto.indexOf(u'[');
    const std::optional<qint64> id = inteiroListas(abre < 0 ? texto : texto.left(abre));
    if (!id || *id < 1)
        return std::nullopt;
    QList<qint64> r{*id};
    qsizetype p = abre;
    for (int i = 0; i < partes; ++i) {
        if (p < 0 || p >= texto.size() || texto.at(p) != u'[') {
            if (p >= 0 && p < texto.size())
                return std::nullopt; // text between or after the brackets
            r << 0;
            p = -1;
            continue;
        }
        const qsizetype fecha = texto.indexOf(u']', p + 1);
        if (fecha < 0)
            return std::nullopt;
        const std::optional<qint64> v = inteiroListas(texto.mid(p + 1, fecha - p - 1));
        if (!v)
            return std::nullopt;
        r << *v;
        p = fecha + 1;
    }
    if (p >= 0 && p < texto.size())
        return std::nullopt;
    return r;
}

QStringList elementosListas(const QString &texto)
{
    QStringList r;
    for (const QString &e : texto.split(u','))
        if (!e.trimmed().isEmpty())
            r << e.trimmed();
    return r;
}

} // namespace

QList<qint64> LeIds(const QString &texto, const QString &origem)
{
    QList<qint64> r;
    for (const QString &e : elementosListas(texto)) {
        const std::optional<qint64> n = inteiroListas(e);
        if (!n || *n < 1)
            descartaListas(origem, e);
        else
            InsereId(r, *n);
    }
    return r;
}

QString TextoIds(const QList<qint64> &ids)
{
    QList<qint64> l = ids;
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
    QStringList t;
    for (qint64 id : l)
        t << QString::number(id);
    return t.join(u',');
}

bool InsereId(QList<qint64> &ids, qint64 id)
{
    if (id < 1)
        return false;
    const auto p = std::lower_bound(ids.begin(), ids.end(), id);
    if (p != ids.end() && *p == id)
        return false;
    ids.insert(p, id);
    return true;
}

bool RemoveId(QList<qint64> &ids, qint64 id) { return ids.removeAll(id) > 0; }

QString TextoEntrada(const TPreparada &p)
{
    return QStringLiteral("%1[%2][%3][%4]").arg(p.id).arg(p.quantidade).arg(p.classe).arg(p.nivel);
}

QString TextoEntrada(const TFavorita &f) { return QStringLiteral("%1[%2][%3]").arg(f.id).arg(f.classe).arg(f.nivel); }

QList<TPreparada> LePreparadas(const QString &texto, const QString &origem)
{
    QList<TPreparada> r;
    for (const QString &e : elementosListas(texto)) {
        const auto v = entradaListas(e, 3);
        if (!v)
            descartaListas(origem, e);
        else
            r << TPreparada{v->at(0), int(v->at(1)), v->at(2), int(v->at(3))};
    }
    return r;
}

QList<TFavorita> LeFavoritas(const QString &texto, const QString &origem)
{
    QList<TFavorita> r;
    for (const QString &e : elementosListas(texto)) {
        const auto v = entradaListas(e, 2);
        if (!v)
            descartaListas(origem, e);
        else
            r << TFavorita{v->at(0), v->at(1), int(v->at(2))};
    }
    return r;
}

namespace {
template <typename T>
QString textoEntradasListas(const QList<T> &l)
{
    QStringList t;
    for (const T &e : l)
        t << TextoEntrada(e);
    std::sort(t.begin(), t.end());
    return t.join(u',');
}
}

QString TextoPreparadas(const QList<TPreparada> &l) { return textoEntradasListas(l); }
QString TextoFavoritas(const QList<TFavorita> &l) { return textoEntradasListas(l); }

TListasMagia LeListas(const TFicha &f)
{
    TListasMagia l;
    l.conhecidas = LeIds(f.Texto(kSecaoMagias, QStringLiteral("Conhecidas")), QStringLiteral("Conhecidas"));
    l.preparadas = LePreparadas(f.Texto(kSecaoMagias, QStringLiteral("Preparadas")), QStringLiteral("Preparadas"));
    l.favoritas = LeFavoritas(f.Texto(kSecaoMagias, QStringLiteral("Favoritas")), QStringLiteral("Favoritas"));
    l.adicionais = LeIds(f.Texto(kSecaoMagias, QStringLiteral("Adicionais")), QStringLiteral("Adicionais"));
    return l;
}

void GravaListas(TFicha &f, const TListasMagia &l)
{
    f.SetTexto(kSecaoMagias, QStringLiteral("Conhecidas"), TextoIds(l.conhecidas));
    f.SetTexto(kSecaoMagias, QStringLiteral("Preparadas"), TextoPreparadas(l.preparadas));
    f.SetTexto(kSecaoMagias, QStringLiteral("Favoritas"), TextoFavoritas(l.favoritas));
    f.SetTexto(kSecaoMagias, QStringLiteral("Adicionais"), TextoIds(l.adicionais));
}

std::array<int, 10> LeConjuradas(const QString &texto)
{
    std::array<int, 10> r{};
    const QStringList c = texto.split(u'|');
    for (int i = 0; i < 10 && i < c.size(); ++i) {
        bool ok = false;
        const int n = c.at(i).trimmed().toInt(&ok);
        r[i] = ok ? n : 0;
    }
    return r;
}

QString TextoConjuradas(const std::array<int, 10> &c)
{
    QString t;
    for (int n : c)
        t += QString::number(n) + u'|';
    return t;
}

std::array<int, 10> Conjuradas(const TFicha &f, qint64 classe)
{
    return LeConjuradas(f.Texto(kSecaoDia, QStringLiteral("Conj_") + QString::number(classe)));
}

void SetConjuradas(TFicha &f, qint64 classe, const std::array<int, 10> &c)
{
    f.SetTexto(kSecaoDia, QStringLiteral("Conj_") + QString::number(classe), TextoConjuradas(c));
}

std::optional<int> PP(const TFicha &f)
{
    const std::optional<qint64> n = inteiroListas(f.Texto(kSecaoDia, QStringLiteral("PP")));
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

void SetPP(TFicha &f, int pontos) { f.SetTexto(kSecaoDia, QStringLiteral("PP"), QString::number(pontos)); }

TMudancasMagia Mudancas(const TListasMagia &ficha, const TListasMagia &pagina,
                        const std::function<QString(qint64)> &nomeMagia)
{
    TMudancasMagia m;
    const auto nome = [&nomeMagia](qint64 id) { return nomeMagia ? nomeMagia(id) : QString::number(id); };
    if (TextoIds(ficha.conhecidas) != TextoIds(pagina.conhecidas)) {
        QString t;
        for (qint64 id : pagina.conhecidas)
            t += nome(id) + QStringLiteral(", ");
        m.campanha << QStringLiteral("Alteração nas magias conhecidas: ") + t;
    }
    if (TextoPreparadas(ficha.preparadas) != TextoPreparadas(pagina.preparadas)) {
        QString t;
        for (const TPreparada &p : pagina.preparadas)
            t += QString::number(p.quantidade) + u' ' + nome(p.id) + QStringLiteral(", ");
        m.turno = QStringLiteral("Magias Preparadas: ") + t;
        m.campanha << QStringLiteral("Alteração nas magias Preparadas: ") + t;
    }
    if (TextoIds(ficha.adicionais) != TextoIds(pagina.adicionais))
        m.campanha << QStringLiteral("Alteração nas magias Adicionais: ") + TextoIds(pagina.adicionais);
    return m;
}

bool ChamadoPor(const QString &lista, const QString &form) { return Uteis::ListContains(form, lista, true, true, true); }
QString ComChamador(const QString &lista, const QString &form) { return Uteis::ListInsertSorted(form, lista); }
QString SemChamador(const QString &lista, const QString &form) { return Uteis::ListRemove(form, lista); }

}
