/*
 * Builds a whole new character from a short list of choices: race, template, classes, feats,
 * skills and items. Tipo maps each kind of choice to a table, a column and a filter, from which
 * the name list and the completion are queried; Adiciona and Remove keep the list, and Falta tells
 * what it still lacks before Monta is called. Monta reads the rules database and fills one
 * TEscritorFicha with the sheet's keys, next to the ledger lines and the choices left pending.
 * Equipa and Ataque read keys back from that same writer, so the slots and the attack count must
 * be reset first. Nothing here catches Sql::Erro, so a failing statement ends the call and reaches
 * the caller.
 */
#include "CriacaoRapida.h"

#include "AtributosIniciais.h"
#include "Consulta.h"
#include "IBancoRegras.h"
#include "IdadeInicial.h"
#include "Listas.h"
#include "Numeros.h"
#include "RacasCampanha.h"
#include "RegistrosFicha.h"
#include "Tags.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// These texts are compared exactly with the `tipo` of list rows, and Tipo also returns several of
// them as its fourth field, so changing one affects both uses.
const QString kRaca = QStringLiteral("Raça");
const QString kModelo = QStringLiteral("Modelo");
const QString kClasse = QStringLiteral("Classe");
const QString kTalento = QStringLiteral("Talento");
const QString kPericia = QStringLiteral("Perícia");
const QString kArma = QStringLiteral("Arma");
const QString kArmadura = QStringLiteral("Armadura");
const QString kEscudo = QStringLiteral("Escudo");
const QString kComuns = QStringLiteral("Itens Comuns");
const QString kMagicos = QStringLiteral("Itens Mágicos");

// '%Arma%' shuts out armour as well as weapons, since "Armadura" contains it. A row whose
// CLASSIFICACAO is NULL fails these comparisons too and is never listed as gear.
const QString kSemGear = QStringLiteral(
    "CLASSIFICACAO not Like '%Arma%' and CLASSIFICACAO <> 'Serviço' and CLASSIFICACAO <> 'Amaldiçoado' and "
    "CLASSIFICACAO <> 'Animal' and CLASSIFICACAO <> 'Artefato' and CLASSIFICACAO <> 'Brinquedo' and "
    "CLASSIFICACAO <> 'Componente' and CLASSIFICACAO <> 'Escudo' and CLASSIFICACAO <> 'Imóvel' and "
    "CLASSIFICACAO <> 'Joia' and CLASSIFICACAO <> 'Minério' and CLASSIFICACAO <> 'Recurso' and "
    "CLASSIFICACAO <> 'Substância' and CLASSIFICACAO <> 'Vegetal'");

// MAGICO holds a number in the rules database (0 on mundane gear, empty on most magic
// items): gear is told apart by MUNDANO, and 0 counts as empty as NULL does.
const QString kMundano = QStringLiteral("Coalesce(CAST(MAGICO AS TEXT),'') IN ('', '0', 'OP')");
// The alchemical items carry MUNDANO 0 for the alchemist's shop, yet they are common gear.
const QString kAlquimico = QStringLiteral("CLASSIFICACAO = 'Alquímico'");

// The slots of the body, in the sheet's order.
const QStringList kEspacos{QStringLiteral("Cabeça"),  QStringLiteral("Olhos"),      QStringLiteral("Pescoço"),
                           QStringLiteral("Ombros"),  QStringLiteral("TorsoSobre"), QStringLiteral("Torso"),
                           QStringLiteral("Cintura"), QStringLiteral("Braço"),      QStringLiteral("Escudo"),
                           QStringLiteral("Mãos"),    QStringLiteral("Dedo1"),      QStringLiteral("Dedo2"),
                           QStringLiteral("Pés")};

// Both ends are included, and the list is empty when `ate` is below `de`.
QStringList Intervalo(int de, int ate)
{
    QStringList r;
    for (int i = de; i <= ate; ++i)
        r << QString::number(i);
    return r;
}

// Keeps "no number" apart from a real 0, so that callers can choose their own default.
std::optional<int> Inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Joins every digit it finds: "d8" gives "8", but two numbers in one text would run together, so
// it suits only fields that hold a single number.
QString Digitos(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// The first row of a statement as texts by column name; empty when none.
QHash<QString, QString> Linha(Sql::Comando &q)
{
    QHash<QString, QString> r;
    // A missing row leaves the hash empty and each later value() empty text, so lookups can be
    // chained without a test between them; isEmpty() on the hash tells that nothing was found.
    if (q.step())
        for (int i = 0; i < q.colunas(); ++i)
            r.insert(q.nome(i), q.texto(i));
    return r;
}

// Table, columns and key column are spliced into the statement because SQL cannot bind
// identifiers, so they must come from fixed text in the code. Only the name is bound. With several
// rows of one name, no order decides which is returned.
QHash<QString, QString> PorNome(const QString &tabela, const QString &campos, const QString &campo,
                                const QString &nome)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                                                  .arg(campos, tabela, campo));
    q.bind(1, nome);
    return Linha(q);
}

// The standard scores by a class's priorities (position = ability, digit = rank 1 to 6);
// in ability order when the priorities are not a ranking of the six.
QStringList AtributosPadrao(const QString &prioridade)
{
    // Indexed by rank less one. With "261345" the abilities get 14, 8, 15, 13, 12 and 10: the
    // third ability has rank 1 and takes the 15.
    static const int porPosto[6] = {15, 14, 13, 12, 10, 8};
    QStringList r;
    QSet<int> postos;
    for (int i = 0; i < 6; ++i) {
        // A text that is too short gives a null character here, which counts as rank 0 and so
        // leads to the plain order below.
        const QChar c = i < prioridade.size() ? prioridade.at(i) : QChar();
        const int d = c >= QLatin1Char('1') && c <= QLatin1Char('6') ? c.digitValue() : 0;
        postos.insert(d);
        r << QString::number(d > 0 ? porPosto[d - 1] : 0);
    }
    // Six different ranks without a 0 can only be a permutation of 1 to 6. "112345" has five
    // different ones and falls through.
    if (postos.size() == 6 && !postos.contains(0))
        return r;
    r.clear();
    for (int v : porPosto)
        r << QString::number(v);
    return r;
}

// As PorNome, but by id: the id arrives as text and goes through bindId.
QHash<QString, QString> PorId(const QString &tabela, const QString &campos, const QString &id)
{
    Sql::Comando q =
        Regras::Banco().Prepara(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ? LIMIT 1").arg(campos, tabela));
    q.bindId(1, id);
    return Linha(q);
}

// XP or PO of the table row of a level; 0 when missing.
double Xppo(const char *coluna, int nivel)
{
    // The column name is spliced in, so callers pass a literal.
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT %1 FROM xppo WHERE NIVEL = ? LIMIT 1").arg(QLatin1String(coluna)));
    q.bind(1, nivel);
    return q.step() ? q.real(0) : 0.0;
}

// The last row of a kind in the list.
const TLinhaCriacao *Ultima(const TListaCriacao &lista, const QString &tipo)
{
    // Searches from the end, so a later row overrules an earlier one. The pointer leads into the
    // list and is good only while the list is not changed.
    for (auto it = lista.crbegin(); it != lista.crend(); ++it)
        if (it->tipo == tipo)
            return &*it;
    return nullptr;
}

// The default stands in only for text that is no whole number; a typed 0 stays 0.
int NumeroOu(const QString &texto, int padrao)
{
    return Inteiro(texto).value_or(padrao);
}

// Decimal point, as the ledger stores amounts.
QString Dinheiro(double valor)
{
    return Uteis::MoneyText(valor, 1);
}

// A catalogue price, with "," or "." for its decimals; 0 when it is no number.
double Real(const QString &texto)
{
    bool ok = false;
    const double n = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? n : 0;
}

// Benefit texts are stored in the ledger with "," as ";".
QString Custom(QString texto)
{
    return texto.replace(QLatin1Char(','), QLatin1Char(';'));
}

// A ledger line for an item bought with the character: carried, weighing in its load,
// whole, at the price and under the name it was bought with.
TLinhaLivro LinhaComprada(const QHash<QString, QString> &item, const QString &nome, double valor,
                          const QString &beneficios, int qtde)
{
    // Leaves `quebrar` and `pv` to the callers: Equipa fills both, LinhaKit only `pv`.
    TLinhaLivro r;
    r.idItem = item.value(QStringLiteral("ID"));
    r.item = nome;
    r.origem = QStringLiteral("C");
    r.valor = Uteis::MoneyText(valor, qtde);
    r.carga = QStringLiteral("S");
    r.flutua = QStringLiteral("N");
    r.soma = QStringLiteral("S");
    r.qtde = QString::number(qtde);
    r.atual = r.qtde;
    r.percentual = QStringLiteral("100");
    r.classificacao = item.value(QStringLiteral("CLASSIFICACAO"));
    r.consumo = item.value(QStringLiteral("CONSUMO"));
    r.cargas = item.value(QStringLiteral("CARGAS"));
    r.custom = Custom(beneficios);
    return r;
}

using Escritor = TEscritorFicha;

}

// A key that exists is overwritten where it stands, so each section and key pair written through
// here occurs once and the keys keep the order of their first writing. An empty value still
// creates the key.
void TEscritorFicha::G(const QString &secao, const QString &chave, const QString &valor)
{
    for (TChaveFicha &c : chaves)
        if (c.secao == secao && c.chave == chave) {
            c.valor = valor;
            return;
        }
    chaves.append({secao, chave, valor});
}

// A missing key and an empty one look the same to the caller.
QString TEscritorFicha::L(const QString &secao, const QString &chave) const
{
    for (const TChaveFicha &c : chaves)
        if (c.secao == secao && c.chave == chave)
            return c.valor;
    return {};
}

// The names must stay in step with Valores, position for position; a column added here needs its
// value at the same place there.
QString TLinhaLivro::Campos() const
{
    return QStringLiteral("ID_CMP,ID_PER,ID_ITEM,ITEM,ORIGEM,VALOR,CARGA,FLUTUA,SOMA,QTDE,ATUAL,PERCENTUAL,"
                          "CLASSIFICACAO,CONSUMO,CARGAS,CUSTOM,QUEBRAR,PV");
}

QStringList TLinhaLivro::Valores(const QString &idCmp, const QString &idPer) const
{
    return {idCmp, idPer, idItem, item,          origem,  valor,  carga,  flutua,  soma,
            qtde,  atual, percentual, classificacao, consumo, cargas, custom, quebrar, pv};
}

namespace CriacaoRapida {

// A kind added here needs its branch in Tipo, or its name list stays empty, and one in
// TerceirosValores if it takes a third value.
const QStringList &Tipos()
{
    static const QStringList t{kRaca,   kModelo,   kClasse, QStringLiteral("Clas. Prestígio"), kTalento, kPericia,
                               kArma,   kArmadura, kEscudo, kComuns,                           kMagicos};
    return t;
}

// Kinds without a third value are also the ones a character has once, which is why Adiciona uses
// this test to replace instead of append.
bool SemValor(const QString &tipo)
{
    return tipo == kRaca || tipo == kModelo;
}

// The condition is raw SQL that the queries splice in, and an empty one, as for skills, means no
// filter. An unknown kind gives nullopt, which the name list and the completion turn into an empty
// result.
std::optional<TTipoCriacao> Tipo(const QString &tipo)
{
    const QString item = QStringLiteral("item"), ITEM = QStringLiteral("ITEM"), magico = QStringLiteral("Mágica");
    // The race filter is asked for at each call and not held in a constant, so it follows what
    // RacasCampanha answers at that moment.
    if (tipo == kRaca)
        return TTipoCriacao{QStringLiteral("raca"), QStringLiteral("RACA"), RacasCampanha::DaCampanha(), kRaca, {}};
    if (tipo == kModelo)
        return TTipoCriacao{QStringLiteral("modelo"), QStringLiteral("MODELO"),
                            QStringLiteral("TIPO_APLICA Like '%10%'"), kModelo, {}};
    if (tipo == kClasse)
        return TTipoCriacao{QStringLiteral("classe"), QStringLiteral("CLASSE"), QStringLiteral("TIPO = 'Inicial'"),
                            QStringLiteral("Classes Iniciais"), QStringLiteral("Níveis")};
    if (tipo == QStringLiteral("Clas. Prestígio"))
        return TTipoCriacao{QStringLiteral("classe"), QStringLiteral("CLASSE"), QStringLiteral("TIPO = 'Prestígio'"),
                            QStringLiteral("Classes de Prestígio"), QStringLiteral("Níveis")};
    if (tipo == kTalento)
        return TTipoCriacao{QStringLiteral("talento"), QStringLiteral("TALENTO"), QStringLiteral("TIPO <> 'Classe'"),
                            QStringLiteral("Talentos"), QStringLiteral("No Nível")};
    if (tipo == kPericia)
        return TTipoCriacao{QStringLiteral("pericias"), QStringLiteral("PERICIA"), {}, kPericia,
                            QStringLiteral("Graduação")};
    if (tipo == kArma)
        return TTipoCriacao{item, ITEM, QStringLiteral("CLASSIFICACAO = 'Arma'"), kArma, magico};
    if (tipo == kArmadura)
        return TTipoCriacao{item, ITEM, QStringLiteral("CLASSIFICACAO Like 'Armadura%'"), kArmadura, magico};
    if (tipo == kEscudo)
        return TTipoCriacao{item, ITEM, QStringLiteral("CLASSIFICACAO = 'Escudo'"), kEscudo,
                            QStringLiteral("Mágico")};
    // The brackets around the "or" are needed: "and" binds tighter, so without them an alchemical
    // item would pass whatever its other columns say.
    if (tipo == kComuns)
        return TTipoCriacao{item, ITEM,
                            kSemGear + QStringLiteral(" and ") + kMundano + QStringLiteral(" and (Coalesce(MUNDANO,0) = 1 or ")
                                + kAlquimico + QLatin1Char(')'),
                            kComuns, QStringLiteral("Quantidade")};
    // The counterpart of the common gear filter: an item with MUNDANO 1 or an alchemical one
    // belongs there, so the same item cannot appear in both lists.
    if (tipo == kMagicos)
        return TTipoCriacao{item, ITEM,
                            kSemGear + QStringLiteral(" and Coalesce(CAST(MAGICO AS TEXT),'') <> 'OP' and Coalesce(MUNDANO,0) = 0 and not ")
                                + kAlquimico,
                            kMagicos, QStringLiteral("Quantidade")};
    return std::nullopt;
}

// From 19 up the cost is a marker, not a price; Total uses it to run past what it will show.
int Custo(int valor)
{
    return valor >= 19 ? 99 : AtributosIniciais::Custo(valor);
}

// Always six numbers: a missing or unreadable text counts as 0 and texts after the sixth are
// ignored.
std::array<int, 6> Valores(const QStringList &textos)
{
    std::array<int, 6> r{};
    for (int i = 0; i < 6; ++i)
        r[i] = NumeroOu(textos.value(i), 0);
    return r;
}

// A sum above 99 is shown as blank. One score of 19 brings 99 by itself, so any net cost from the
// other five blanks the total.
QString Total(const std::array<int, 6> &valores)
{
    int soma = 0;
    for (int v : valores)
        soma += Custo(v);
    return soma > 99 ? QString() : QString::number(soma);
}

const QStringList &NomesAtributos()
{
    static const QStringList n{QStringLiteral("Força"),        QStringLiteral("Destreza"),
                               QStringLiteral("Constituição"), QStringLiteral("Inteligência"),
                               QStringLiteral("Sabedoria"),    QStringLiteral("Carisma")};
    return n;
}

// Returns the index of the highest score. Ties go to the first in the order Intelligence, Wisdom,
// Charisma, Strength, Constitution, Dexterity, so six equal scores give 3, and Strength level with
// Constitution gives 0.
int Maximo(const std::array<int, 6> &valores)
{
    const int maior = *std::max_element(valores.begin(), valores.end());
    for (int i : {3, 4, 5, 0, 2, 1})
        if (valores[i] == maior)
            return i;
    return 0;
}

QStringList TerceirosValores(const QString &tipo, const TListaCriacao &lista)
{
    if (SemValor(tipo))
        return {};
    if (tipo == kClasse || tipo == kTalento)
        return Intervalo(1, 20);
    if (tipo == QStringLiteral("Clas. Prestígio"))
        return Intervalo(1, 10);
    if (tipo == kPericia) {
        // A skill may hold up to three ranks more than the class levels listed so far. Class rows
        // of "3" and of empty text count 3 + 1, so the choice runs from 0 to 7.
        int niveis = 0;
        for (const TLinhaCriacao &l : lista)
            if (l.tipo == kClasse)
                niveis += NumeroOu(l.valor, 1);
        return Intervalo(0, 3 + niveis);
    }
    // "OP" stands before the bonuses 1 to 5; Equipa reads the same text back.
    if (tipo == kArma || tipo == kArmadura || tipo == kEscudo)
        return QStringList{QStringLiteral("OP")} + Intervalo(1, 5);
    if (tipo == kComuns || tipo == kMagicos)
        return Intervalo(1, 99);
    return {};
}

// Names come in id order, not alphabetically; an unknown kind gives an empty list.
QStringList Nomes(const QString &tipo)
{
    const auto t = Tipo(tipo);
    if (!t)
        return {};
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT %1 FROM %2").arg(t->campo, t->tabela)
        + (t->condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + t->condicao) + QStringLiteral(" ORDER BY ID"));
    QStringList r;
    while (q.step())
        r << q.texto(0);
    return r;
}

// Completes within the same table and filter that Nomes lists from, so the result is one of the
// names on offer.
QString Busca(const QString &tipo, const QString &texto)
{
    const auto t = Tipo(tipo);
    return t ? BuscaEm(t->tabela, t->campo, t->condicao, texto) : QString();
}

QString BuscaEm(const QString &tabela, const QString &campo, const QString &condicao, const QString &texto)
{
    // Empty text must stop here: its pattern would be a bare "%", which matches the first name in
    // the table.
    if (texto.isEmpty())
        return {};
    QString padrao = texto;
    // The backslash has to be doubled first; done later, it would also double the ones put before
    // "%" and "_". "50%" becomes "50\%", and the closing "%" makes it a search for names that
    // begin so.
    padrao.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    padrao += QLatin1Char('%');
    // The condition stands in brackets so that an "or" inside it cannot bypass the LIKE. Column,
    // table and condition are spliced in and must be fixed text.
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(campo, tabela)
        + (condicao.isEmpty() ? QString() : QStringLiteral("(") + condicao + QStringLiteral(") AND "))
        + campo + QStringLiteral(" LIKE ? ESCAPE '\\' LIMIT 1"));
    q.bind(1, padrao);
    return q.step() ? q.texto(0) : QString();
}

// Rows without a kind or a name are dropped. Classes and feats are appended even when already
// listed, and Monta then adds up the levels of repeated classes.
void Adiciona(TListaCriacao &lista, const TLinhaCriacao &linha)
{
    if (linha.tipo.isEmpty() || linha.nome.isEmpty())
        return;
    TLinhaCriacao nova = linha;
    if (SemValor(nova.tipo)) {
        // One race and one template: a second replaces the first.
        nova.valor.clear();
        for (TLinhaCriacao &l : lista)
            if (l.tipo == nova.tipo) {
                l.nome = nova.nome;
                return;
            }
    } else if (nova.tipo != kClasse && nova.tipo != kTalento) {
        // For the remaining kinds the same name again changes the value of its row: a weapon
        // listed with "1" and added with "3" stays one row, now with "3".
        for (TLinhaCriacao &l : lista)
            if (l.tipo == nova.tipo && l.nome == nova.nome) {
                l.valor = nova.valor;
                return;
            }
    }
    lista.append(nova);
}

void Remove(TListaCriacao &lista, int linha)
{
    // An index outside the list, such as the -1 of an empty selection, is ignored.
    if (linha >= 0 && linha < lista.size())
        lista.removeAt(linha);
}

// Returns the message for the first thing missing, or empty text when the character can be built.
// Monta does not repeat this check and falls back on defaults instead.
QString Falta(const TListaCriacao &lista)
{
    const TLinhaCriacao *raca = Ultima(lista, kRaca);
    const auto r = raca ? PorNome(QStringLiteral("raca"), QStringLiteral("ID_MON"), QStringLiteral("RACA"), raca->nome)
                        : QHash<QString, QString>{};
    // A race not in the table and a race without a creature are refused alike, because hit dice,
    // alignment and level adjustment are read from the creature.
    if (r.value(QStringLiteral("ID_MON")).trimmed().isEmpty())
        return QStringLiteral("Defina a Raça");
    // A prestige class does not satisfy this; only a row of the plain class kind does.
    if (!Ultima(lista, kClasse))
        return QStringLiteral("Defina pelo menos uma Classe");
    return {};
}

// Creates each slot key blank and restarts the attacks with the unarmed one. It must run before
// Ataque and Equipa, since it would wipe the slots and restart the count after them.
void SemEquipamento(TEscritorFicha &f)
{
    for (const QString &s : kEspacos)
        f.G(QStringLiteral("Espaco"), s, {});
    f.G(QStringLiteral("Ataques"), QStringLiteral("QTD"), QStringLiteral("1"));
    f.G(QStringLiteral("Ataques"), QStringLiteral("ATQ_01"), QStringLiteral("727|Ataque Desarmado|Hábil|BA||||"));
}

void Ataque(TEscritorFicha &f, const QString &id, const QString &nome, const QString &categoria)
{
    // A missing or unreadable count is taken as 1, so the first added attack is number 2 and
    // ATQ_01 stays with the unarmed one.
    const int n = std::max(1, NumeroOu(f.L(QStringLiteral("Ataques"), QStringLiteral("QTD")), 1)) + 1;
    // The count and the record are written together, the number padded to two digits: a count of 1
    // becomes 2 and the record goes to ATQ_02.
    f.G(QStringLiteral("Ataques"), QStringLiteral("QTD"), QString::number(n));
    f.G(QStringLiteral("Ataques"), QStringLiteral("ATQ_") + QString::number(n).rightJustified(2, QLatin1Char('0')),
        id + QLatin1Char('|') + nome
            + (categoria == QStringLiteral("Duas Mãos") ? QStringLiteral("|Duas|BA||||")
                                                       : QStringLiteral("|Hábil|BA||||")));
}

// Puts one chosen item on the sheet and returns its ledger line. An item that was not found, or a
// kind that is no equipment, gives nullopt before anything is written.
std::optional<TLinhaLivro> Equipa(TEscritorFicha &f, const QString &tipo, const QString &valorLista,
                                  const QHash<QString, QString> &item)
{
    const bool arma = tipo == kArma, armadura = tipo == kArmadura, escudo = tipo == kEscudo;
    const bool gear = tipo == kComuns || tipo == kMagicos;
    if ((!arma && !armadura && !escudo && !gear) || item.isEmpty())
        return std::nullopt;
    const auto I = [&item](const char *col) { return item.value(QString::fromUtf8(col)); };
    const auto G = [&f](const QString &chave, const QString &v) { f.G(QStringLiteral("Espaco"), chave, v); };
    double valor = Real(I("VALOR"));
    QString nome = I("ITEM"), beneficios = I("BENEFICIOS");
    // A quantity of gear is no bonus: only weapons, armour and shields are improved.
    const int qtde = gear ? std::max(1, NumeroOu(valorLista, 1)) : 1;
    // Only an item without benefits of its own can be improved. One that already has them keeps
    // its name, price and benefit text, whatever value the list gives.
    const bool simples = beneficios.isEmpty() || beneficios == QStringLiteral(".")
                         || beneficios == QStringLiteral("<BF><ALV>0|");
    const bool op = valorLista.trimmed() == QStringLiteral("OP");
    // "OP" is no number and gives 0 here, so the tests on `op` must come before those on `n`.
    const int n = NumeroOu(valorLista, 0);
    if (!gear && simples && (op || n >= 1)) {
        const QString cab = QStringLiteral("<BC>|<BTP>26|<TAM>4|");
        if (arma) {
            beneficios = op ? cab + QStringLiteral("<AC>1||") : cab + QStringLiteral("<AC>%1|<DN>%1||").arg(n);
            // A +2 weapon priced 15 costs 15 + 300 + 2 x 2 x 2000 = 8315; as "OP" it costs 315.
            // The product is taken in double, so a large bonus cannot overflow an int.
            valor += op ? 300 : 300 + double(n) * n * 2000;
        } else {
            // Armour and shields take one benefit only. A +2 adds 150 + 2 x 2 x 1000 = 4150 to the
            // price, "OP" adds 150 and a bonus of 0.
            beneficios = cab + QStringLiteral("<CA>%1||").arg(op ? 0 : n);
            valor += op ? 150 : 150 + double(n) * n * 1000;
        }
        // The longer name is used from here on, so the sheet and the ledger show the same text.
        nome += op ? QStringLiteral(" Obra Prima") : QStringLiteral(" +%1").arg(n);
    }
    if (arma) {
        // A weapon fills no body slot; it becomes a further attack.
        Ataque(f, I("ID"), nome, I("CATEGORIA"));
    } else if (armadura) {
        // A second armour overwrites the first in the slot, while the ledger still receives a line
        // for each.
        G(QStringLiteral("TorsoSobre"), nome);
    } else if (escudo) {
        G(QStringLiteral("Escudo"), nome);
    } else {
        // Gear with no slot, or with "Off", is only carried: it goes to the ledger and leaves the
        // slots alone.
        const QString esp = I("ESPACO");
        if (!esp.isEmpty() && esp != QStringLiteral("Off")) {
            // The slot text of the catalogue differs from the sheet's keys, so some are found by a
            // part of it: "Torso Sobre" becomes TorsoSobre, and a ring takes Dedo1 if that is
            // free, otherwise Dedo2, where a third ring replaces the second. The rest must equal a
            // slot name exactly; a text that fits none writes no slot.
            if (esp.contains(QStringLiteral("Cabeça")))
                G(QStringLiteral("Cabeça"), nome);
            else if (esp.contains(QStringLiteral("Torso Sobre")))
                G(QStringLiteral("TorsoSobre"), nome);
            else if (esp.contains(QStringLiteral("Dedo")))
                G(f.L(QStringLiteral("Espaco"), QStringLiteral("Dedo1")).isEmpty() ? QStringLiteral("Dedo1")
                                                                                    : QStringLiteral("Dedo2"),
                  nome);
            else if (kEspacos.contains(esp))
                G(esp, nome);
        }
    }
    TLinhaLivro r = LinhaComprada(item, nome, valor, beneficios, qtde);
    // A column the caller did not select reads as empty, which leaves `quebrar` blank and makes
    // `pv` "0".
    r.quebrar = I("QUEBRA");
    r.pv = I("PV").isEmpty() ? QStringLiteral("0") : I("PV");
    return r;
}

// Kit items enter at their catalogue name, price and benefits, without an improvement. This builds
// the ledger line only; Monta fills the slots and attacks itself.
TLinhaLivro LinhaKit(const QHash<QString, QString> &item, int qtde)
{
    TLinhaLivro r = LinhaComprada(item, item.value(QStringLiteral("ITEM")), Real(item.value(QStringLiteral("VALOR"))),
                                  item.value(QStringLiteral("BENEFICIOS")), qtde);
    r.pv = QStringLiteral("0");
    return r;
}

// The steps build on one another: race, creature and class total come first because identity,
// level summary and wealth use them; the level lines need the race and the abilities settled
// before hit points are summed; the skills need the class ids those lines collect; equipment comes
// after the slots are reset. `dado` must be callable, `imagem` may be empty.
TCriacao Monta(const TEntradaCriacao &e, const TDado &dado, const std::function<QString(const QString &)> &imagem)
{
    TCriacao c;
    Escritor f;
    const auto G = [&f](const char *secao, const QString &chave, const QString &valor) {
        f.G(QString::fromUtf8(secao), chave, valor);
    };
    // The caller's die is asked only for one face or more; anything less counts as 0, which covers
    // a race with no height range.
    const auto rolar = [&dado](int faces) { return faces > 0 ? dado(faces) : 0; };

    // The last race and template count; classes add up their levels.
    QHash<QString, QString> raca, monstro, modelo;
    int totalClasses = 0;
    QString primeiraClasse;
    for (const TLinhaCriacao &l : e.lista) {
        if (l.tipo == kRaca) {
            raca = PorNome(QStringLiteral("raca"),
                           QStringLiteral("ID, RACA, ID_MON, ID_CLA, ADULTO, MADURO, ALTURA, ALTURAF, PESOF, TAMANHO, "
                                          "IDADE_INICIAL"),
                           QStringLiteral("RACA"), l.nome);
            // The creature hangs on the race just read, so a later race row replaces both
            // together.
            monstro = PorId(QStringLiteral("monstro"),
                            QStringLiteral("ID, MONSTRO, TENDENCIA1, TENDENCIA2, AJUSTENIVEL, QTD_DV, DV"),
                            raca.value(QStringLiteral("ID_MON")));
        } else if (l.tipo == kModelo) {
            modelo = PorNome(QStringLiteral("modelo"), QStringLiteral("ID, MODELO, AJUSTENIVEL"),
                             QStringLiteral("MODELO"), l.nome);
        } else if (l.tipo == kClasse) {
            // A class listed without a level is one level, here as in its level lines.
            totalClasses += NumeroOu(l.valor, 1);
            // The first class in list order decides the age column and the standard ability scores
            // further down.
            if (primeiraClasse.isEmpty())
                primeiraClasse = l.nome;
        }
    }
    const auto R = [&raca](const char *c) { return raca.value(QString::fromUtf8(c)); };
    const auto M = [&monstro](const char *c) { return monstro.value(QString::fromUtf8(c)); };

    // Identity.
    G("Grupo", QStringLiteral("Player"), e.usuario);
    G("Raça", QStringLiteral("ID_RAC"), R("ID"));
    G("Raça", QStringLiteral("Raça"), R("RACA"));
    G("Raça", QStringLiteral("ID_MON"), R("ID_MON"));
    G("Modelo", QStringLiteral("ID_MOD"), modelo.value(QStringLiteral("ID")));
    G("Persona", QStringLiteral("Nome"), e.nome);
    G("Persona", QStringLiteral("Apelido"), {});
    // A young adult of the race for the first class, never old enough for age penalties.
    const QString idPrimeira =
        PorNome(QStringLiteral("classe"), QStringLiteral("ID"), QStringLiteral("CLASSE"), primeiraClasse)
            .value(QStringLiteral("ID"));
    // A race without a readable adult age starts from 15.
    G("Persona", QStringLiteral("Idade"),
      QString::number(IdadeInicial::Rola(NumeroOu(R("ADULTO"), 15), R("IDADE_INICIAL"),
                                         IdadeInicial::Coluna(idPrimeira), rolar)));
    // Heights are held in centimetres.
    const int baixa = NumeroOu(R("ALTURA"), 160), alta = NumeroOu(R("ALTURAF"), 210);
    const int altura = rolar(alta - baixa) + baixa;
    G("Persona", QStringLiteral("Altura"), Uteis::FormatDecimal(QString(), QStringLiteral("V"), altura / 100.0));
    {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM tamanho WHERE ATUAL = ? LIMIT 1"));
        q.bind(1, R("TAMANHO"));
        // The sheet holds the size as a position counted from 0, one less than the table's id; an
        // unknown size stays blank.
        G("Persona", QStringLiteral("Tamanho"), q.step() ? QString::number(q.inteiro(0) - 1) : QString());
    }
    bool okPeso = false;
    double pesof = R("PESOF").toDouble(&okPeso);
    if (!okPeso)
        pesof = 140;
    // PESOF is the weight at the upper height and is scaled down in proportion: 140 at 210 cm
    // gives 120 for a height of 180. The test on `alta` keeps the division from a zero.
    G("Persona", QStringLiteral("Peso"),
      QString::number(alta > 0 ? std::lround(pesof * altura / alta) : 0L));
    G("Persona", QStringLiteral("Sexo"), QStringLiteral("4"));
    // Both alignment axes are stored as 0, 1 or 2 with 1 in the middle, and the middle also serves
    // when the creature gives no value or another word.
    const QString t1 = M("TENDENCIA1"), t2 = M("TENDENCIA2");
    G("Persona", QStringLiteral("Tendencia1"),
      t1 == QStringLiteral("Leal") ? QStringLiteral("0") : t1 == QStringLiteral("Caótico") ? QStringLiteral("2")
                                                                                          : QStringLiteral("1"));
    G("Persona", QStringLiteral("Tendencia2"),
      t2 == QStringLiteral("Bom") ? QStringLiteral("0") : t2 == QStringLiteral("Mau") ? QStringLiteral("2")
                                                                                     : QStringLiteral("1"));
    // These are left for the player, but the keys are written blank so that the sheet has them.
    for (const char *k : {"Dominios", "CorCabeloC", "CorCabeloE", "TipoCabeloC", "TipoCabeloE", "CorOlhosC",
                          "CorOlhosE", "CorPeleC", "CorPeleE", "Divindade", "Organização", "Organização2"})
        G("Persona", QString::fromUtf8(k), {});
    c.idMonstro = M("ID");
    // `imagem` is tested first because calling an empty std::function throws.
    G("Persona", QStringLiteral("Link"), imagem && !c.idMonstro.isEmpty() ? imagem(c.idMonstro) : QString());

    // Level summary.
    // The adjustment is the race's and the template's alone: counting the class levels in it
    // too took them off the level again (a level-1 cleric showed level 0).
    const int ajustado = NumeroOu(M("AJUSTENIVEL"), 0) + NumeroOu(modelo.value(QStringLiteral("AJUSTENIVEL")), 0);
    G("Niveis", QStringLiteral("Ajuste"), QString::number(ajustado));
    // Adjustment plus class levels, with the racial dice added below where they apply: an
    // adjustment of 1, 3 class levels and 2 racial dice give 6.
    int efetivo = ajustado + totalClasses;
    {
        // The racial dice count when the race has a racial class: named after the creature,
        // or the one its ID_CLA gives (as the catalogue names them by creature type), the
        // same dice its level lines carry.
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
            "SELECT ID FROM classe WHERE TIPO = 'Raça' AND ID > 0 AND (CLASSE = ? OR ID = ?) LIMIT 1"));
        q.bind(1, M("MONSTRO"));
        // With no digits in ID_CLA a 0 is bound, which cannot match because the statement asks for
        // ids above 0; the creature's name then decides alone.
        q.bindId(2, Digitos(R("ID_CLA")).isEmpty() ? QStringLiteral("0") : R("ID_CLA"));
        if (!monstro.isEmpty() && q.step())
            efetivo += NumeroOu(M("QTD_DV"), 0);
    }
    // Only class levels count as the level; adjustment and racial dice show up in NEP, which also
    // picks the experience row.
    G("Niveis", QStringLiteral("Nível"), QString::number(totalClasses));
    G("Niveis", QStringLiteral("Simulado"), QString::number(totalClasses));
    G("Niveis", QStringLiteral("NEP"), QString::number(efetivo));
    // A new character starts on his level's own threshold: 0 at the first level.
    c.xp = int(std::lround(Xppo("XP", efetivo)));
    G("Niveis", QStringLiteral("XP"), QString::number(c.xp));

    // Starting wealth.
    TLinhaLivro po;
    // The first ledger line is the money the purchases are set against. It follows the class
    // levels alone, not the effective level used for experience.
    po.idItem = QStringLiteral("1");
    po.item = QStringLiteral("Recursos Iniciais (Entrada)");
    po.origem = QStringLiteral("D");
    po.valor = Dinheiro(Xppo("PO", totalClasses));
    po.carga = QStringLiteral("S");
    po.flutua = QStringLiteral("N");
    po.soma = QStringLiteral("E");
    po.classificacao = QStringLiteral("Recurso");
    c.livro << po;

    // Abilities: scores left empty are not a character. With none typed the standard
    // scores 15, 14, 13, 12, 10, 8 go where the first class wants them; a few left
    // empty among typed ones are average, 10.
    QStringList atributos = e.atributos.mid(0, 6);
    // From here on there are exactly six texts, so the checks and the joined record below keep one
    // field per ability.
    while (atributos.size() < 6)
        atributos << QString();
    const auto numero = [](const QString &t) {
        bool ok = false;
        t.trimmed().toInt(&ok);
        return ok;
    };
    // One typed score is enough to leave the standard set aside.
    if (std::none_of(atributos.begin(), atributos.end(), numero)) {
        const QString prioridade =
            PorNome(QStringLiteral("classe"), QStringLiteral("ATRIBUTOS"), QStringLiteral("CLASSE"), primeiraClasse)
                .value(QStringLiteral("ATRIBUTOS"));
        atributos = AtributosPadrao(prioridade);
    } else {
        // Typed numbers stay as they are: "16", "" and "14" become "16", "10" and "14". Replacing
        // everything else also keeps a stray bar out of the joined record.
        for (QString &a : atributos)
            if (!numero(a))
                a = QStringLiteral("10");
    }
    G("Niveis", QStringLiteral("Atributos_Iniciais"), atributos.mid(0, 6).join(QLatin1Char('|')));
    // Five bars make six empty fields, one for each ability.
    G("Niveis", QStringLiteral("Atributos_Permantes"), QStringLiteral("|||||"));
    G("Niveis", QStringLiteral("Atributos_Perm_Niv"), QStringLiteral("|||||"));

    // Level lines: racial hit dice first, then every class level.
    int linhas = 0, somaPV = 0;
    // Numbers the lines in one run across racial dice and classes and keeps the hit point sum. A
    // level without hit points gets an empty cell and adds nothing to the sum, but still counts as
    // a line.
    const auto linha = [&](const QString &id, int nvClasse, const QString &nome, std::optional<int> pv) {
        ++linhas;
        if (pv)
            somaPV += *pv;
        G("Niveis", RegistroNivel::Chave(linhas),
          RegistroNivel::Texto({id, QString::number(linhas), QString::number(nvClasse), nome,
                                pv ? QString::number(*pv) : QString()}));
    };
    // The first racial die is full, the later ones alternate between half and half plus one. A d8
    // with three dice gives 8, 4 and 5, an average of 4.5 after the first. Without a die size the
    // values 8 and 4 are used.
    if (!Digitos(R("ID_CLA")).isEmpty()) {
        const QString dv = Digitos(M("DV"));
        const int cheio = dv.isEmpty() ? 8 : dv.toInt();
        const int metade = dv.isEmpty() ? 4 : int(std::lround(cheio / 2.0));
        for (int p = 1; p <= NumeroOu(M("QTD_DV"), 0); ++p)
            linha(R("ID_CLA"), p, R("RACA"), p == 1 ? cheio : metade + (p % 2));
    }
    // Class levels are counted by id across list rows, so one class listed with 2 and again with 1
    // runs 1, 2, 3.
    QHash<QString, int> nvPorClasse;
    QString idsClasses;
    for (const TLinhaCriacao &l : e.lista) {
        if (l.tipo != kClasse)
            continue;
        const auto cl = PorNome(QStringLiteral("classe"), QStringLiteral("ID, CLASSE, DV"), QStringLiteral("CLASSE"),
                                l.nome);
        const QString id = cl.value(QStringLiteral("ID"));
        const QString dv = Digitos(cl.value(QStringLiteral("DV")));
        // Collected for the class skills below; a class not found in the table adds none, though
        // its level lines are still written.
        if (!id.isEmpty())
            idsClasses = Uteis::ListInsertSorted(id, idsClasses);
        for (int n = 0; n < NumeroOu(l.valor, 1); ++n) {
            const int nv = ++nvPorClasse[id];
            std::optional<int> pv;
            // Only the very first line of the character has a full class die, so after racial dice
            // even the first class level is rolled. Without the option to roll, later levels stay
            // blank for the player to fill in.
            if (linhas == 0)
                pv = dv.isEmpty() ? 8 : dv.toInt();
            else if (e.sortearPV)
                pv = rolar(dv.isEmpty() ? 4 : dv.toInt());
            linha(id, nv, cl.value(QStringLiteral("CLASSE")), pv);
        }
    }
    const int con = NumeroOu(atributos.value(2), 10);
    // The modifier counts once per line, racial dice and blank levels included: three lines of 8,
    // 4 and 5 with a modifier of +2 give 17 + 6 = 23.
    c.pv = somaPV + Uteis::AbilityModifier(con) * linhas;

    // Skills: one record per skill of the rules database.
    QSet<QString> deClasse;
    // A skill counts as a class skill when at least one of the classes has it; the set takes
    // repeated ids without harm.
    for (const QString &id : idsClasses.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ID_PRC FROM classe_prc WHERE ID_CLA = ? AND DE_CLASSE = 1"));
        q.bindId(1, id);
        while (q.step())
            deClasse.insert(q.texto(0));
    }
    {
        Sql::Comando q =
            Regras::Banco().Prepara(QStringLiteral("SELECT ID, PERICIA FROM pericias WHERE ID > 0 ORDER BY BUSCA"));
        // The records wait here because the count has to stand before them in the sheet and is
        // known only after the query has run through.
        QList<TChaveFicha> pericias;
        int k = 0;
        while (q.step()) {
            const QString id = q.texto(0), nome = q.texto(1);
            int grad = 0;
            // If the list names a skill twice the last row counts; a skill not listed is recorded
            // with 0 ranks.
            for (const TLinhaCriacao &l : e.lista)
                if (l.tipo == kPericia && l.nome == nome)
                    grad = NumeroOu(l.valor, 0);
            const QString flag = deClasse.contains(id) ? QStringLiteral("S") : QStringLiteral("N");
            // The first level takes up to four ranks, each later level one more.
            QStringList cel{id, nome, QString(), QString::number(grad), flag,
                            QString::number(std::min(grad, 4))};
            for (int r = 5; r <= grad; ++r)
                cel << flag << QStringLiteral("1");
            // Four fixed cells, then a pair of flag and ranks per level. With 6 ranks the pairs
            // hold 4, 1 and 1, so ten cells give (10 - 4) / 2 = 3 levels; 0 ranks still make one
            // pair.
            const int nivel = int(cel.size() - 4) / 2;
            pericias.append({QStringLiteral("Perícias"), RegistroPericia::Chave(++k),
                             RegistroPericia::Texto(cel, nivel) + QLatin1Char('|')});
        }
        // The stored number is one more than the count of records: 40 skills give 41.
        G("Perícias", QStringLiteral("NumPRC"), QString::number(k + 1));
        // Appended directly because each record has a fresh number, so the search for an existing
        // key in G is not needed.
        for (const TChaveFicha &p : pericias)
            f.chaves.append(p);
    }

    // Slots and the unarmed attack, then what the list carries.
    SemEquipamento(f);
    for (const TLinhaCriacao &l : e.lista) {
        if (l.tipo == kTalento) {
            // Feats are not written to the sheet here; name and level are handed back for the
            // caller to settle.
            c.pendentes.append({l.nome, l.valor, QString()});
            continue;
        }
        if (l.tipo != kArma && l.tipo != kArmadura && l.tipo != kEscudo && l.tipo != kComuns && l.tipo != kMagicos)
            continue;
        const auto it = PorNome(QStringLiteral("item"),
                                QStringLiteral("ID, ITEM, BENEFICIOS, VALOR, CATEGORIA, CLASSIFICACAO, ESPACO, "
                                               "CONSUMO, CARGAS"),
                                QStringLiteral("ITEM"), l.nome);
        // An item name not in the table gives no ledger line and leaves the sheet as it was.
        if (const auto r = Equipa(f, l.tipo, l.valor, it))
            c.livro << *r;
    }

    // The starting kit of the first class that has one. Its weapons, armour and shield count
    // only for a kind the list leaves empty: a character made with the kit and no weapon
    // chosen still carries one, and its first weapons are his attacks.
    const auto listou = [&e](const QString &tipo) {
        return std::any_of(e.lista.begin(), e.lista.end(), [&tipo](const TLinhaCriacao &l) { return l.tipo == tipo; });
    };
    // Taken from the list and not from the sheet, so the first weapon of the kit does not shut out
    // its second.
    const bool temArma = listou(kArma), temArmadura = listou(kArmadura), temEscudo = listou(kEscudo);
    if (e.kit) {
        for (const TLinhaCriacao &l : e.lista) {
            if (l.tipo != kClasse)
                continue;
            const QString inicial =
                PorNome(QStringLiteral("classe"), QStringLiteral("INICIAL"), QStringLiteral("CLASSE"), l.nome)
                    .value(QStringLiteral("INICIAL"));
            const QString itens = Uteis::GetTag(inicial, QStringLiteral("ITM"));
            // A class without kit items is passed over, and the next class in the list gets its
            // turn.
            if (itens.isEmpty())
                continue;
            // Accepts an item id with an optional quantity: "12" is one of item 12, "12[3]" is
            // three of it. A piece of any other form is skipped without ending the kit.
            static const QRegularExpression entrada(QStringLiteral("^\\s*(\\d+)\\s*(?:\\[\\s*(\\d+)\\s*\\])?\\s*$"));
            for (const QString &pedaco : itens.split(QLatin1Char(','))) {
                const auto m = entrada.match(pedaco);
                if (!m.hasMatch())
                    continue;
                // A quantity of 0 is raised to 1.
                const int qtde = m.captured(2).isEmpty() ? 1 : std::max(1, m.captured(2).toInt());
                const auto it = PorId(QStringLiteral("item"),
                                      QStringLiteral("ID, VALOR, ITEM, CARGAS, BENEFICIOS, CONSUMO, CLASSIFICACAO, "
                                                     "CATEGORIA"),
                                      m.captured(1));
                const QString cl = it.value(QStringLiteral("CLASSIFICACAO"));
                const bool armaKit = cl == QStringLiteral("Arma"), armaduraKit = cl.contains(QStringLiteral("Armadura")),
                           escudoKit = cl == QStringLiteral("Escudo");
                // A kit piece the list already covers is left out entirely, from the ledger as
                // well as from the sheet.
                if (it.isEmpty() || (armaKit && temArma) || (armaduraKit && temArmadura) || (escudoKit && temEscudo))
                    continue;
                const QString nomeKit = it.value(QStringLiteral("ITEM"));
                if (armaKit) {
                    Ataque(f, it.value(QStringLiteral("ID")), nomeKit, it.value(QStringLiteral("CATEGORIA")));
                } else if (armaduraKit && f.L(QStringLiteral("Espaco"), QStringLiteral("TorsoSobre")).isEmpty()) {
                    // Worn only when the slot is still free, which magic gear from the list may
                    // already have taken; the ledger line below is written either way.
                    G("Espaco", QStringLiteral("TorsoSobre"), nomeKit);
                } else if (escudoKit && f.L(QStringLiteral("Espaco"), QStringLiteral("Escudo")).isEmpty()) {
                    G("Espaco", QStringLiteral("Escudo"), nomeKit);
                }
                c.livro << LinhaKit(it, qtde);
            }
            // Only one class gives its kit, even if none of its entries could be used.
            break;
        }
    }

    // One ability increase every fourth class level.
    for (int t = totalClasses, k = 4; t > 3; t -= 4, k += 4)
        c.pendentes.append({QStringLiteral("Atributo"), e.maximizar, QString::number(k)});

    // Copied at the end, after the last write to the sheet; a key set on `f` later than this would
    // be lost.
    c.ficha = f.chaves;
    return c;
}

}
