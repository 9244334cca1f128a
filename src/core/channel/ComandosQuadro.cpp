/*
 * Builds and reads the board's live commands from one static table, so that writers and readers
 * agree on where each field stands. Monta lays head, fields and keys out as words; Le finds the
 * matching entry and cuts the words back into campos and chaves by that entry's counts. The TLido
 * keeps a pointer into the table, which Supera compares before applying the newer command's purge
 * rule. Changing an entry's fields therefore also shifts where its keys are read.
 */
#include "ComandosQuadro.h"

#include <cmath>
#include <optional>

namespace ComandosQuadro {

namespace {

TCampo numCmd(const char *nome, const char *padrao)
{
    return {QString::fromUtf8(nome), QString::fromUtf8(padrao), true};
}
TCampo txtCmd(const char *nome) { return {QString::fromUtf8(nome), QString(), false}; }

QStringList cabCmd(const char *cabeca) { return QString::fromUtf8(cabeca).split(QLatin1Char('|')); }

// Accepts a comma or a point as the decimal mark, so "1,50" gives 1.5; with both, as in "1.000,5",
// the text becomes "1.000.5" and gives nothing.
std::optional<double> numeroComando(const QString &texto)
{
    QString s = texto.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}

const QList<TCabecaQuadro> &Catalogo()
{
    using P = TPurga;
    // Built once and never changed, so pointers to its entries stay valid, and two are equal
    // exactly when the heads are the same. Row order has no bearing on matching, since Le prefers
    // the longer head.
    static const QList<TCabecaQuadro> c = {
        {cabCmd("OPEN"), {txtCmd("cena")}, 0, P::Nenhuma},
        {cabCmd("OFF"), {}, 0, P::Tudo},
        {cabCmd("PDJ"), {}, 0, P::Presenca},
        {cabCmd("POS"),
         {numCmd("T", "1"), numCmd("X", "1"), numCmd("Y", "1"), txtCmd("mov1"), txtCmd("mov2")},
         1,
         P::Chave},
        {cabCmd("CLICK"), {numCmd("X", "1"), numCmd("Y", "1")}, 0, P::Cabeca},
        {cabCmd("PROP"), {numCmd("T", "-1"), numCmd("P", "100")}, 1, P::Chave},
        {cabCmd("RTK"), {numCmd("T", "-1"), numCmd("angulo", "0")}, 1, P::Chave},
        {cabCmd("AREA"),
         {txtCmd("forma"), txtCmd("elemento"), numCmd("tamanho", "0"), numCmd("angulo", "0"), numCmd("X", "0"),
          numCmd("Y", "0")},
         0,
         P::Cabeca},
        {cabCmd("ESAL"), {txtCmd("chave"), txtCmd("espaco"), txtCmd("alcance")}, 0, P::Chave},
        {cabCmd("MOV"), {txtCmd("chave"), txtCmd("terra"), txtCmd("voo")}, 0, P::Nenhuma},
        {cabCmd("DES"), {txtCmd("modo"), numCmd("T", "-1")}, 1, P::Nenhuma},
        {cabCmd("PV"), {numCmd("T", "-1"), txtCmd("pv")}, 1, P::Chave},
        {cabCmd("STS"), {numCmd("T", "-1"), txtCmd("status")}, 1, P::Chave},
        {cabCmd("IMG"), {numCmd("T", "-1"), txtCmd("url")}, 1, P::Chave},
        {cabCmd("TOKEN"), {numCmd("novo", "-1")}, 1, P::Cabeca},
        {cabCmd("VER"), {numCmd("T", "-1"), txtCmd("visivel")}, 1, P::Chave},
        {cabCmd("VER|GRP"), {txtCmd("visivel"), txtCmd("tokens")}, 0, P::Grupo},
        {cabCmd("CTRL"), {numCmd("T", "0"), txtCmd("controle")}, 1, P::Nenhuma},
        {cabCmd("UNIR"), {numCmd("T1", "-1"), numCmd("T2", "-1"), txtCmd("grupo")}, 2, P::Unir},
        {cabCmd("Separa"), {numCmd("T", "-1")}, 1, P::Unir},
        {cabCmd("ALERT"), {txtCmd("chave")}, 0, P::Nenhuma},
        {cabCmd("FOG"), {numCmd("n", "-1")}, 0, P::Nenhuma},
        {cabCmd("NEVOAS"), {}, 0, P::Cabeca},
        {cabCmd("EVENTOS"), {}, 0, P::Cabeca},
        {cabCmd("PAREDES"), {}, 0, P::Nenhuma},
        {cabCmd("ASSETS"), {numCmd("n", "0")}, 0, P::Chave},
        {cabCmd("TXT"), {}, 0, P::Nenhuma},
        {cabCmd("LUZ"), {}, 0, P::Cabeca},
        {cabCmd("LOG"), {}, 0, P::Cabeca},
        {cabCmd("TRAVA"), {txtCmd("valor")}, 0, P::Cabeca},
        {cabCmd("EXEDE"), {txtCmd("valor")}, 0, P::Cabeca},
        {cabCmd("VERLOG"), {txtCmd("valor")}, 0, P::Cabeca},
        {cabCmd("EVEN|ON"), {numCmd("linha", "-1")}, 0, P::Nenhuma},
        {cabCmd("EVEN|OFF"), {numCmd("linha", "-1")}, 0, P::Nenhuma},
        {cabCmd("EVEN|SOM"), {txtCmd("som"), numCmd("n", "0")}, 0, P::Cabeca},
        {cabCmd("EVEN|MSG"), {txtCmd("linha"), txtCmd("chave")}, 0, P::Nenhuma},
        {cabCmd("EVEN|EOP"), {numCmd("linha", "-1"), txtCmd("idPer")}, 0, P::Nenhuma},
    };
    return c;
}

const TCabecaQuadro *Entrada(const QString &cabeca)
{
    const QStringList p = cabeca.split(QLatin1Char('|'));
    for (const TCabecaQuadro &e : Catalogo())
        if (e.cabeca == p)
            return &e;
    return nullptr;
}

QString TLido::Cabeca() const { return entrada ? entrada->cabeca.join(QLatin1Char('|')) : QString(); }

int TLido::Indice(int i) const
{
    bool ok = false;
    const int v = campos.value(i).trimmed().toInt(&ok);
    if (ok)
        return v;
    // A text such as "1,50" is no whole number, so it takes the default here while Decimal reads
    // 1.5. An index past the entry's fields gives 0; i must not be negative.
    return entrada && i < entrada->campos.size() ? entrada->campos[i].padrao.toInt() : 0;
}

double TLido::Decimal(int i) const
{
    if (const auto v = numeroComando(campos.value(i)))
        return *v;
    return entrada && i < entrada->campos.size() ? numeroComando(entrada->campos[i].padrao).value_or(0) : 0;
}

// Field n stands in for key n, which lets UNIR fall back on T1 and T2. A POS for index 3 with key
// "PDJ_7" is known as "PDJ_7", without it as "3".
QString TLido::ChaveFila(int n) const
{
    const QString k = chaves.value(n);
    return k.isEmpty() ? campos.value(n) : k;
}

TLido Le(const Canal::TComando &comando)
{
    TLido l;
    l.comando = comando;
    const QStringList &p = comando.Palavras();
    if (p.isEmpty() || p[0] != QLatin1String("VTT"))
        return l;
    for (const TCabecaQuadro &e : Catalogo()) {
        const int n = int(e.cabeca.size());
        // Keeps the longest match: for the words VTT, VER, GRP the entry VER matches first and
        // VER|GRP then replaces it.
        if (p.size() < n + 1 || (l.entrada && l.entrada->cabeca.size() >= n))
            continue;
        if (p.mid(1, n) == e.cabeca)
            l.entrada = &e;
    }
    if (!l.entrada)
        return l;
    const int inicio = 1 + int(l.entrada->cabeca.size());
    const int nCampos = int(l.entrada->campos.size());
    for (int i = 0; i < nCampos; ++i)
        l.campos << p.value(inicio + i);
    // Appends one element per allowed key even when the word is missing, so the tag fallback below
    // has an element to assign to.
    for (int i = 0; i < l.entrada->chaves; ++i)
        l.chaves << p.value(inicio + nCampos + i);
    // Senders of an earlier release put the keys in tags.
    if (l.entrada->chaves > 0 && l.chaves.value(0).isEmpty())
        l.chaves[0] = comando.Tag(QStringLiteral("TPINI"));
    if (l.entrada->chaves > 1 && l.chaves.value(1).isEmpty())
        l.chaves[1] = comando.Tag(QStringLiteral("TPINI2"));
    // Only trailing blanks go; an empty first key before a filled second one stays, so the second
    // keeps its index.
    while (!l.chaves.isEmpty() && l.chaves.constLast().isEmpty())
        l.chaves.removeLast();
    return l;
}

TLido Le(const QString &texto) { return Le(Canal::TComando::Ler(texto)); }

Canal::TComando Monta(const QStringList &cabeca, const QStringList &campos, const QStringList &chaves)
{
    QStringList h{QStringLiteral("VTT")};
    h += cabeca;
    Canal::TComando c(h);
    for (const QString &v : campos)
        c.AddCampo(v);
    QStringList k = chaves;
    while (!k.isEmpty() && k.constLast().isEmpty())
        k.removeLast();
    if (!k.isEmpty()) {
        // The keys stand after every catalogue field, so absent fields are written empty.
        const TCabecaQuadro *e = Entrada(cabeca.join(QLatin1Char('|')));
        // An IMG with only field "3" and key "PDJ_7" becomes VTT, IMG, 3, an empty word, PDJ_7;
        // without the padding Le would take the key as the url. A head outside the catalogue gets
        // no padding.
        for (int i = int(campos.size()); e && i < e->campos.size(); ++i)
            c.AddCampo(QString());
        for (const QString &v : k)
            c.AddCampo(v);
    }
    return c;
}

bool DoQuadro(const Canal::TComando &comando)
{
    const QStringList &p = comando.Palavras();
    return p.size() >= 2 && p[0] == QLatin1String("VTT");
}

bool Supera(const TLido &novo, const TLido &fila)
{
    if (!novo.Valido())
        return false;
    switch (novo.entrada->purga) {
    case TPurga::Nenhuma:
        return false;
    case TPurga::Tudo:
        // Tests the words and not the entry, so a board command with a head outside the catalogue
        // goes as well.
        return DoQuadro(fila.comando);
    case TPurga::Cabeca:
        return fila.entrada == novo.entrada;
    case TPurga::Presenca:
        return fila.entrada == novo.entrada && fila.comando.Tags().isEmpty();
    case TPurga::Chave:
        // Heads without trailing keys compare their first field: ASSETS by n, ESAL by chave. The
        // comparison is textual, so "3" does not match "PDJ_7".
        return fila.entrada == novo.entrada && fila.ChaveFila() == novo.ChaveFila();
    case TPurga::Grupo:
        return fila.entrada == novo.entrada && fila.Campo(1) == novo.Campo(1);
    case TPurga::Unir: {
        if (!fila.Valido() || fila.entrada->purga != TPurga::Unir)
            return false;
        // Only the newer command's first key is compared. A Separa for 4 drops a queued UNIR of 3
        // and 4, whose second key is "4".
        const QString k = novo.ChaveFila(0);
        if (fila.entrada->chaves == 2)   // a join names two tokens
            return fila.ChaveFila(0) == k || fila.ChaveFila(1) == k;
        return fila.ChaveFila(0) == k;
    }
    }
    return false;
}

Canal::TComando Token(int novo)
{
    return novo < 0 ? Monta({QStringLiteral("TOKEN")}, {}) : Monta({QStringLiteral("TOKEN")}, {QString::number(novo)});
}

// x and y pass as text, so "1,50" keeps its comma. An empty tpini adds no key, and the queue then
// knows the token by t.
Canal::TComando Pos(int t, const QString &x, const QString &y, const QString &mov1, const QString &mov2,
                    const QString &tpini)
{
    return Monta({QStringLiteral("POS")}, {QString::number(t), x, y, mov1, mov2}, {tpini});
}

}
