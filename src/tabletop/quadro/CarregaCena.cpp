/*
 * Works out the texts, keys, commands and yes/no answers the scene loader needs, from values
 * handed in and without keeping state. The stage functions read one table by stage number. For the
 * player's token, the size and speed comparisons decide which commands are built, while the
 * presence command is built in every case. The date reader feeds the image check, and the list of
 * marks feeds the test for all marked.
 */
#include "CarregaCena.h"

#include "Comando.h"
#include "ComandosQuadro.h"
#include "Listas.h"
#include "Numeros.h"
#include "Texto.h"

#include <QLocale>

namespace CarregaCena {

namespace {

// One stage: the text it sets and the stage that follows, where -1 means the table names no
// successor.
struct TEstagioCena {
    const char *texto;
    int proximo;
};

// The position in this table is the stage number. Texto and Proximo check only against
// UltimoEstagio, so the 14 rows must stay in step with its value of 13, or they would read past
// the end.
const TEstagioCena kEstagiosCena[] = {
    {"Lendo o Cenário", 1},
    {"Montando o Cenário", 2},
    {"Criando os Tokens", 3},
    {"Montando os Textos", -1},
    {"Atualizando Informações dos Jogadores", 5},
    {"Atualizando Informações PDJs", 6},
    {"Montando as Névoas de Batalha", 7},
    {"Montando Pontos de Luz", 8},
    {"Posicionando as Imagens", 9},
    {"Montando as Paredes", 10},
    {"Montando os Eventos", 11},
    {"Redimensionando o Formulário", 12},
    {"Ordenando Todos os Elementos", 13},
    {"", -1},
};

// Only a blank text takes `vazio`; a typed "0" stays 0 even where a blank base counts as 9.
double velocidadeCena(const QString &texto, double vazio)
{
    return texto.trimmed().isEmpty() ? vazio : Uteis::TextToFloat(texto, 0);
}

}

QString TextoInicial()
{
    return QStringLiteral("Preparando o Formulário");
}

QString Texto(int estagio)
{
    if (estagio < 0 || estagio > UltimoEstagio)
        return {};
    return QString::fromUtf8(kEstagiosCena[estagio].texto);
}

int Proximo(int estagio)
{
    if (estagio < 0 || estagio > UltimoEstagio)
        return -1;
    return kEstagiosCena[estagio].proximo;
}

bool PausaManual(int estagio)
{
    return estagio != EstagioTokens;
}

bool TamanhoDifere(const TPersonagemQuadro &p)
{
    const int ficha = Uteis::InteiroOu(p.tamanhoFicha, 4);
    return p.tamanho != ficha;
}

QString NumeroQuadro(double v)
{
    // Two decimals are written, then trimmed: 10.5 goes "10.50", "10.5", "10,5". The point stops
    // the trimming of zeros, so 10 goes "10.00", "10.", "10" and keeps its own zero.
    QString t = QString::number(Uteis::ArredondaPar(v * 100) / 100, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // A tiny negative value can round to minus zero, which would otherwise show its sign.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

TTokenProprio TokenProprio(const TPersonagemQuadro &p)
{
    TTokenProprio r;
    r.chave = QStringLiteral("PDJ_") + p.id;
    r.destino = QStringLiteral("-") + p.id;
    if (TamanhoDifere(p)) {
        r.tamanho = true;
        r.espaco = p.espaco;
        r.alcance = p.alcance;
        r.esal = ComandosQuadro::Monta({QStringLiteral("ESAL")}, {r.chave, p.espaco, p.alcance}).Texto();
    }
    const double bonusTerra = velocidadeCena(p.bonusTerra, 0), bonusVoo = velocidadeCena(p.bonusVoo, 0);
    // These two sums serve the comparison alone. With a blank base and a bonus of 3, 12 is
    // compared with the record, while 3 is what gets sent.
    const double terraCmp = velocidadeCena(p.baseTerra, 9) + bonusTerra;
    const double vooCmp = velocidadeCena(p.baseVoo, 9) + bonusVoo;
    const double terra = velocidadeCena(p.baseTerra, 0) + bonusTerra;
    const double voo = velocidadeCena(p.baseVoo, 0) + bonusVoo;
    const double regTerra = velocidadeCena(p.registroTerra, 0), regVoo = velocidadeCena(p.registroVoo, 0);
    // qFuzzyCompare is relative and unreliable around zero, so 1 is added to both sides. A
    // difference in either speed sends both.
    if (!qFuzzyCompare(1 + terraCmp, 1 + regTerra) || !qFuzzyCompare(1 + vooCmp, 1 + regVoo)) {
        r.deslocamento = true;
        r.terra = NumeroQuadro(terra);
        r.voo = NumeroQuadro(voo);
        r.mov = ComandosQuadro::Monta({QStringLiteral("MOV")}, {r.chave, r.terra, r.voo}).Texto();
    }
    r.presenca = ComandosQuadro::Monta({QStringLiteral("PDJ")}, {})
                     .AddTag(QStringLiteral("PER"), p.id)
                     .AddTag(QStringLiteral("NM"), p.nome + QLatin1Char('(') + p.usuario + QLatin1Char(')'))
                     .AddTag(QStringLiteral("STS"), QStringLiteral("2"))
                     .Texto();
    return r;
}

QString ChaveCombatente(const TCombatente &c)
{
    if (c.tp == QLatin1String("TRP") || c.tp == QLatin1String("ALI"))
        return c.id;
    // A column without digits counts as 0 and adds no suffix. For kind "PDJ" and id "7", "3" gives
    // "PDJ_7_3" and a blank gives "PDJ_7".
    const int n = Uteis::InteiroOu(Uteis::DigitsOnly(c.coluna4), 0);
    if (n < 1)
        return c.tp + QLatin1Char('_') + c.id;
    return c.tp + QLatin1Char('_') + c.id + QLatin1Char('_') + QString::number(n);
}

QString NomeToken(const TCombatente &c)
{
    QString nome = c.nome;
    if (c.tp != QLatin1String("PDJ")) {
        const QString digitos = Uteis::DigitsOnly(c.coluna4);
        // Passing through a number drops leading zeros: "03" names the token "3".
        if (!digitos.isEmpty())
            nome = QString::number(Uteis::InteiroOu(digitos, 0));
    }
    // This cut takes the blank along, so "Orc (2)" becomes "Orc"; the next one handles "Orc(2)".
    const int espacoParen = int(nome.indexOf(QStringLiteral(" (")));
    if (espacoParen >= 0)
        nome.truncate(espacoParen);
    const int paren = int(nome.indexOf(QLatin1Char('(')));
    if (paren >= 0)
        nome.truncate(paren);
    return nome;
}

bool IdCriatura(const QString &coluna23, qint64 *id)
{
    const QString t = coluna23.trimmed();
    if (t.isEmpty())
        return false;
    // Checked by character because toLongLong would also accept a sign. A number too large fails
    // the conversion below, and on every refusal *id keeps its value.
    for (const QChar ch : t)
        if (!ch.isDigit())
            return false;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v < 1)
        return false;
    if (id)
        *id = v;
    return true;
}

QDateTime LeDataImagem(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (dt.isValid())
        return dt;
    // What older copies wrote: the day-first local form, with or without seconds.
    for (const char *formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy H:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
                                "d/M/yyyy H:mm:ss", "d/M/yyyy"}) {
        dt = QDateTime::fromString(t, QString::fromLatin1(formato));
        if (dt.isValid())
            return dt;
    }
    return {};
}

QString EscreveDataImagem(const QDateTime &agora)
{
    return agora.toString(Qt::ISODate);
}

bool TestaImagens(const QString &texto, const QDateTime &agora)
{
    QDateTime ultimo = LeDataImagem(texto);
    // A day ago is beyond the six hours, so a missing date makes the check due at once. Exactly
    // six hours is not yet enough.
    if (!ultimo.isValid())
        ultimo = agora.addDays(-1);
    return agora > ultimo.addSecs(6 * 3600);
}

int AlturaBarra(int direitaUltimo, int larguraForm)
{
    // In a form 1000 wide, an end at 978 keeps 32 and 979 gives 40.
    return direitaUltimo + 22 > larguraForm ? 40 : 32;
}

QStringList MarcasJogadores(const QStringList &ids, const QString &lista, bool aoLadoEditor)
{
    const QString marca = QStringLiteral("»");
    QStringList m;
    for (const QString &id : ids) {
        // "S" stands for every id, so the list is not searched then.
        const bool dentro = lista == QLatin1String("S") || Uteis::ListContains(id, lista, true, true, true);
        // The inequality flips the meaning beside the editor: there the ids outside the list get
        // the mark.
        m << ((dentro != aoLadoEditor) ? marca : QString());
    }
    return m;
}

bool TodosMarcados(const QStringList &marcas)
{
    // An empty list has no unmarked row and so counts as all marked.
    for (const QString &m : marcas)
        if (m.isEmpty())
            return false;
    return true;
}

}
