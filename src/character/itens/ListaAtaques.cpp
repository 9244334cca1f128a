/*
 * Keeps a character's attacks as a grid of texts and stores them in the sheet document, one record
 * per attack plus a count. Carrega rebuilds the grid with headings in row 0 and the unarmed attack
 * in row 1; Grava, Remove and AcrescentaArmas write it back, so a row's number is also the number
 * in its key. Only the first ColATQ::Campos cells are stored, and the rest start empty on loading.
 * Apart from that, Escolhas gathers the weapon names a creature may choose, asking an
 * IFonteAtaques for the rules data so that its source can be replaced.
 */
#include "ListaAtaques.h"

#include "Consulta.h"
#include "Listas.h"
#include "Numeros.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "TextosRegras.h"
#include "Texto.h"

#include <exception>

namespace ListaAtaques {

namespace {

const QString kAtaques = QStringLiteral("Ataques");

// The three helpers work on the same document and section; the letter selects the operation, "L"
// to read, "G" to write and "D" to delete.
QString le(const QString &chave) { return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), kAtaques, chave); }
void grava(const QString &chave, const QString &v) { Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), kAtaques, chave, v); }
void apaga(const QString &chave) { Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("D"), kAtaques, chave); }

}

const QStringList &Maos()
{
    // The labels shown for each hand use. Their positions are the indices that CodigoMao takes, so
    // the order must match codigos().
    static const QStringList m{QStringLiteral("Hábil - Simples Ataque"), QStringLiteral("Hábil - Ataque Duplo"),
                               QStringLiteral("Inábil - Ataque Duplo"), QStringLiteral("Inábil - Simples Ataque"),
                               QStringLiteral("Duas Mãos"),              QStringLiteral("Arremessar")};
    return m;
}

namespace {
const QStringList &codigos()
{
    // The codes kept in the Mão cell, in the order of Maos(). IndiceMao compares them exactly, so
    // the uneven spacing of "Hábil D" and "InábilD" has to stay or saved attacks would no longer
    // be recognised.
    static const QStringList c{QStringLiteral("Hábil"),   QStringLiteral("Hábil D"), QStringLiteral("InábilD"),
                               QStringLiteral("InábilS"), QStringLiteral("Duas"),    QStringLiteral("Arremessar")};
    return c;
}
}

// An index outside the list gives an empty code, so the -1 that IndiceMao returns for an unknown
// code can be passed back here without harm.
QString CodigoMao(int indice) { return indice >= 0 && indice < codigos().size() ? codigos()[indice] : QString(); }
int IndiceMao(const QString &codigo) { return codigos().indexOf(codigo); }

const QStringList &Tamanhos()
{
    static const QStringList t = [] {
        QStringList l;
        for (int i = 0; i <= 9; ++i)
            l << Uteis::SizeName(i);
        return l;
    }();
    return t;
}

const QStringList &Tipos()
{
    static const QStringList t{QStringLiteral("Área"),     QStringLiteral("Con/Per"), QStringLiteral("Concussão"),
                               QStringLiteral("Cor/Con"),  QStringLiteral("Cortante"), QStringLiteral("Per/Cor"),
                               QStringLiteral("Perfurante")};
    return t;
}

const QStringList &Dados()
{
    static const QStringList d{QStringLiteral("d2"), QStringLiteral("d3"),  QStringLiteral("d4"), QStringLiteral("d6"),
                               QStringLiteral("d8"), QStringLiteral("d10"), QStringLiteral("d12")};
    return d;
}

// Zero-padded to two digits: row 1 is ATQ_01 and row 12 is ATQ_12.
QString Chave(int linha) { return QStringLiteral("ATQ_") + Uteis::PadZeros(QString::number(linha), 2); }

QStringList Cabecalho()
{
    QStringList c{QStringLiteral("ID_ARM"),       QStringLiteral("Arma"),          QStringLiteral("Mão"),
                  QStringLiteral("BZ"),           QStringLiteral("AC"),            QStringLiteral("DN"),
                  QStringLiteral("Improvisada"),  QStringLiteral("ID_ITS"),        QStringLiteral("acerto final"),
                  QStringLiteral("qtde dados"),   QStringLiteral("dado de dano"),  QStringLiteral("bonus de dano"),
                  QStringLiteral("margem decisivo"), QStringLiteral("multiplicador"), QStringLiteral("Tipo de Dano")};
    // The fixed headings are padded with empty ones up to the grid's width, so row 0 is as wide as
    // the rows from LinhaVazia.
    while (c.size() < ColATQ::Colunas)
        c << QString();
    return c;
}

QStringList LinhaVazia()
{
    QStringList l;
    for (int i = 0; i < ColATQ::Colunas; ++i)
        l << QString();
    return l;
}

std::optional<QStringList> Campos(const QString &registro)
{
    // Text without a separator, such as the empty answer for a missing key, is not a record, which
    // differs from a record whose fields are all empty.
    if (!registro.contains(QLatin1Char('|')))
        return std::nullopt;
    QStringList c = registro.split(QLatin1Char('|'));
    // The result has exactly Campos entries: a short record is padded, and the extra empty piece
    // after the final "|" of Registro is cut off by mid.
    while (c.size() < ColATQ::Campos)
        c << QString();
    return c.mid(0, ColATQ::Campos);
}

QString Registro(const QStringList &linha)
{
    QString r;
    // Every field is followed by a "|", the last included. value(i) returns an empty text past the
    // end, so a short row is still written with all its separators.
    for (int i = 0; i < ColATQ::Campos; ++i)
        r += linha.value(i) + QLatin1Char('|');
    return r;
}

// Splits "Média/Con/Per/1/d6/" into size Média, type Con/Per, quantity 1 and die d6. Parts that
// are missing come out empty.
TImprovisada LeImprovisada(const QString &perfil)
{
    TImprovisada p;
    QString resto = perfil;
    // Takes the text up to the next "/" and drops it together with the separator; without a
    // separator it takes all that is left.
    const auto parte = [&resto]() {
        const int i = resto.indexOf(QLatin1Char('/'));
        const QString v = i < 0 ? resto : resto.left(i);
        resto = i < 0 ? QString() : resto.mid(i + 1);
        return v;
    };
    p.tamanho = parte();
    // A two-part type holds the separator itself.
    for (const QString &duplo : {QStringLiteral("Con/Per"), QStringLiteral("Cor/Con"), QStringLiteral("Per/Cor")}) {
        // The name must be followed by "/" or end the text, so a longer type that merely begins
        // the same way is not taken for it.
        if (resto.startsWith(duplo + QLatin1Char('/')) || resto == duplo) {
            p.tipo = duplo;
            resto = resto.mid(duplo.size() + 1);
            break;
        }
    }
    if (p.tipo.isEmpty())
        p.tipo = parte();
    p.quantidade = parte();
    p.dado = parte();
    return p;
}

QString Perfil(const TImprovisada &p)
{
    // The reverse of LeImprovisada, with a "/" after the last part too.
    return p.tamanho + QLatin1Char('/') + p.tipo + QLatin1Char('/') + p.quantidade + QLatin1Char('/') + p.dado + QLatin1Char('/');
}

QString IdDesarmado(const QString &idsPossuidos)
{
    return Uteis::ListContains(QStringLiteral("3517"), idsPossuidos, true, true, true) ? QStringLiteral("3517")
                                                                                          : QStringLiteral("727");
}

Grade Carrega(const QString &idsPossuidos)
{
    Grade g{Cabecalho()};
    QStringList desarmado = LinhaVazia();
    desarmado[ColATQ::IdArm] = IdDesarmado(idsPossuidos);
    desarmado[ColATQ::Arma] = QString::fromUtf8(Desarmado);
    desarmado[ColATQ::Mao] = QStringLiteral("Hábil");
    desarmado[ColATQ::BZ] = QStringLiteral("BA");
    g << desarmado;
    const QString qtdTexto = le(QStringLiteral("QTD")).trimmed();
    bool ok = false;
    int qtd = qtdTexto.toInt(&ok);
    // A missing or unreadable count is taken as one attack. With a count of 0 the loop does not
    // run and the unarmed row is still there, since it was added beforehand.
    if (!ok)
        qtd = 1;
    for (int r = 1; r <= qtd; ++r) {
        if (r > 1)
            g << LinhaVazia();
        const std::optional<QStringList> c = Campos(le(Chave(r)));
        // A row without a record stays in the grid as an empty one; dropping it would shift the
        // later rows away from their keys.
        if (!c)
            continue;
        // Row 01 is always the unarmed attack: its stored id and name are not trusted.
        for (int f = r == 1 ? 2 : 0; f < ColATQ::Campos; ++f)
            g[r][f] = (*c)[f];
    }
    return g;
}

void Grava(const Grade &grade)
{
    // The heading row is not an attack, so it is left out of the count and the loop starts at 1.
    // The grid must therefore have its headings.
    grava(QStringLiteral("QTD"), QString::number(grade.size() - 1));
    for (int r = 1; r < grade.size(); ++r)
        grava(Chave(r), Registro(grade[r]));
}

bool Remove(Grade &grade, int linha)
{
    // Row 0 is the headings and row 1 the unarmed attack; neither can be removed.
    if (linha < 2 || linha >= grade.size())
        return false;
    apaga(Chave(linha));
    // Whole rows move: no computed cell of the removed attack stays behind.
    grade.removeAt(linha);
    // Rewrites every remaining row under its new number. Removing row 3 of five attacks leaves
    // four, saved as ATQ_01 to ATQ_04, and the old ATQ_05 would remain; the loop below deletes it
    // and the four keys after it.
    Grava(grade);
    const int qtd = grade.size() - 1;
    for (int k = qtd + 1; k <= qtd + 5; ++k)
        apaga(Chave(k));
    return true;
}

// Returns an index into Maos(), 4 for "Duas Mãos" and 5 for "Arremessar", or -1 when the weapon
// calls for no special hand. Reordering Maos() would break these numbers.
int MaoPadrao(const QString &categoria, const QString &base)
{
    if (categoria == QStringLiteral("Duas Mãos"))
        return 4;
    if (base == QLatin1String("AA"))
        return 5;
    return -1;
}

int AcrescentaArmas(const QList<TArmaPossuida> &armas)
{
    // The owned ids matter only for the unarmed row's id, which Carrega works out again on each
    // load, so an empty list is enough here.
    Grade g = Carrega(QString());
    QStringList listadas;
    for (int r = 1; r < g.size(); ++r)
        listadas << g[r].value(ColATQ::Arma).trimmed();
    int novas = 0;
    for (const TArmaPossuida &a : armas) {
        // Weapons are matched by trimmed name. Each one added also joins listadas, so a name that
        // occurs twice among the owned weapons gets a single row.
        const QString nome = a.nome.trimmed();
        if (nome.isEmpty() || listadas.contains(nome) || nome == QLatin1String(Desarmado) ||
            nome == QLatin1String(ArmaImprovisada) || nome == QLatin1String(Naturais))
            continue;
        QStringList l = LinhaVazia();
        l[ColATQ::IdArm] = a.id.trimmed();
        l[ColATQ::Arma] = nome;
        const int mao = MaoPadrao(a.categoria, a.base);
        // With no default hand the weapon goes to index 0, the able hand with a simple attack.
        l[ColATQ::Mao] = CodigoMao(mao < 0 ? 0 : mao);
        l[ColATQ::BZ] = QStringLiteral("BA");
        g << l;
        listadas << nome;
        ++novas;
    }
    // The sheet is written only when something was added, so a repeated call with the same weapons
    // leaves it untouched.
    if (novas > 0)
        Grava(g);
    return novas;
}

QString Escolhas(IFonteAtaques &fonte, const TCriaturaAtaques &c)
{
    QString lista;
    // The three fixed choices are put in front unless the character's own names already include
    // the unarmed attack.
    if (!Uteis::ListContains(QString::fromUtf8(Desarmado), c.nomesArma, true, false, false))
        lista = QStringLiteral("Ataque Desarmado,Arma Improvisada,Ataques Naturais,");
    // An assumed form takes the place of the race, so its natural weapons are offered instead of
    // the race's, not in addition to them.
    const QString criatura = Uteis::TextToInt(c.idForma) > 0 ? c.idForma : c.idRaca;
    if (Uteis::TextToInt(criatura) > 0) {
        // A creature's entry may also list manufactured weapons; only items of size "Natural" are
        // taken. The template's weapons below are added without that test.
        for (const QString &id : fonte.ArmasCriatura(criatura))
            if (fonte.Item(id, QStringLiteral("TAMANHO")) == QLatin1String("Natural"))
                lista = Uteis::ListInsertSorted(fonte.Item(id, QStringLiteral("ITEM")), lista);
    }
    if (Uteis::TextToInt(c.idModelo) > 0) {
        for (const QString &id : fonte.ArmasModelo(c.idModelo, Uteis::SizeName(c.tamanho)))
            lista = Uteis::ListInsertSorted(fonte.Item(id, QStringLiteral("ITEM")), lista);
    }
    // Natural weapons granted by feats, each with the feat ids that give it. One id can appear
    // under several weapons: 1616 gives Garras, Chifres and Cauda.
    static const QList<QPair<QString, QList<int>>> porTalento{
        {QStringLiteral("Garras"), {444, 497, 859, 1280, 1616, 1844, 2054, 2172}},
        {QStringLiteral("Mordida"), {503, 1286, 1844, 2054, 2172}},
        {QStringLiteral("Chifres"), {1616, 2054}},
        {QStringLiteral("Cascos"), {1424, 2054}},
        {QStringLiteral("Pancada"), {1404, 1917}},
        {QStringLiteral("Cauda"), {1616}},
    };
    for (const auto &[nome, ids] : porTalento) {
        for (int id : ids) {
            if (Uteis::ListContains(QString::number(id), c.talentos, true, true, true)) {
                lista = Uteis::ListInsertSorted(nome, lista);
                // One matching feat is enough, and stopping here keeps the same weapon from being
                // inserted once per feat.
                break;
            }
        }
    }
    lista += QLatin1Char(',') + c.nomesArma;
    // Joining can leave empty entries. One pass turns ",,," into ",,", so it repeats until no pair
    // is left; a single comma at either end may remain.
    while (lista.contains(QLatin1String(",,")))
        lista.replace(QStringLiteral(",,"), QStringLiteral(","));
    return lista;
}

std::optional<QString> EscolhasComRetentativa(IFonteAtaques &fonte, const TCriaturaAtaques &c, QString *erro)
{
    // Once more after an error (a dropped read), then the error is the player's to see.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        // The text in erro can come from a first attempt that was followed by a good one, so
        // success is told by the returned value and not by erro being empty.
        try {
            return Escolhas(fonte, c);
        } catch (const std::exception &e) {
            if (erro)
                *erro = QString::fromUtf8(e.what());
        }
    }
    return std::nullopt;
}

namespace {

// "1,5,," of ListRows as values.
QStringList ids(const QString &valores)
{
    QStringList r;
    // Drops the empty pieces and the blank ones, so callers can loop over the result without
    // testing each entry.
    for (const QString &v : valores.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!v.trimmed().isEmpty())
            r << v.trimmed();
    return r;
}

class TFontePadrao : public IFonteAtaques {
public:
    QStringList ArmasCriatura(const QString &idMonstro) override
    {
        // Converting through TextToInt means only a number reaches the condition. The 0 in front
        // does not change it: monster 12 is asked for as 012.
        return ids(Uteis::ListRows(QStringLiteral("dados"), QStringLiteral("monstro_atq"), QStringLiteral("ID_ARM"),
                                   QStringLiteral("ID_MON = 0") + QString::number(Uteis::TextToInt(idMonstro)), true));
    }
    QStringList ArmasModelo(const QString &idModelo, const QString &tamanho) override
    {
        // The weapon depends on size as well as template, so the size name must be spelled as
        // Uteis::SizeName gives it. Rows without a weapon id are excluded.
        return ids(Uteis::ListRows(QStringLiteral("dados"), QStringLiteral("modelo_tm"), QStringLiteral("ID_ARM"),
                                   QStringLiteral("ID_MOD = 0") + QString::number(Uteis::TextToInt(idModelo)) +
                                       QStringLiteral(" and ID_ARM > 0 and TAMANHO = ") + Uteis::QuotedStr(tamanho),
                                   true));
    }
    QString Item(const QString &id, const QString &coluna) override { return Uteis::ItemLookup(id, coluna, QString()); }
    // The same lookup as Item used the other way round, with no id and the name given instead.
    QString IdItem(const QString &nome) override { return Uteis::ItemLookup(QString(), QStringLiteral("ITEM"), nome); }
    QStringList Naturais() override
    {
        // The ordering is written into the condition text, after the filter, so the names already
        // arrive sorted.
        return ids(Uteis::ListRows(QStringLiteral("dados"), QStringLiteral("item"), QStringLiteral("ITEM"),
                                   QStringLiteral("TAMANHO = 'Natural' order by ITEM"), true));
    }
};

}

IFonteAtaques &FontePadrao()
{
    // Holds no data of its own, so one instance, created on first use, serves every caller.
    static TFontePadrao f;
    return f;
}

}
