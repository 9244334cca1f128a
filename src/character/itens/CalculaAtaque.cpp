/*
 * Computes one weapon row of the attack table: the to-hit total, the damage, the critical and the
 * text explaining them. Calcula builds a Calculo whose methods share its fields and run in a fixed
 * order: the weapon profile, the ability, the first penalties, feats and effects, the last
 * penalties, then the attack line and the damage. Benefits travel as tagged text, and armazena
 * hands them to the source, which Soma later adds up, so storing has to be finished before
 * summing. The same values feed the readable text and the cells of the row.
 */
#include "CalculaAtaque.h"

#include "Acuidade.h"
#include "Listas.h"
#include "Numeros.h"
#include "Quebra.h"
#include "Tags.h"
#include "Texto.h"
#include "TextosRegras.h"

#include <algorithm>
#include <cmath>

namespace Ataque {

namespace {

const QChar CR(u'\r');

bool temDigito(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// A whole number as the tables and cells hold it; unreadable text gives the default.
int inteiro(const QString &t, int padrao = 0)
{
    // A whole number is tried first, then a decimal with comma or point, cut toward zero: 2,5
    // gives 2 and -2,5 gives -2. Blank text fails both and gives padrao, so callers pass 1, 2, 4,
    // 20 or 30 where zero would be a wrong answer.
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (ok)
        return n;
    const double d = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? int(std::trunc(d)) : padrao;
}

bool naLista(const QString &item, const QString &lista)
{
    return Uteis::ListContains(item, lista, true, true, true);
}

QString sinal(double v)
{
    return Uteis::SignedText(v);
}

// The base attack as a real number with a decimal comma ("11", "5,5").
QString real(double v)
{
    return QString::number(v, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Attack names that stand for a fixed catalogue id. perfil looks here after searching the held
// items, so a listed name works without an item row, and it also replaces the id of a held item
// with that name. Singular and plural are separate entries, such as Garra 455 and Garras 456.
const QHash<QString, QString> &especiais()
{
    static const QHash<QString, QString> m = {
        {QStringLiteral("Ataque Desarmado"), QStringLiteral("727")},
        {QStringLiteral("Arma Improvisada"), QStringLiteral("100")},
        {QStringLiteral("Toque à Distância"), QStringLiteral("391")},
        {QStringLiteral("Casco"), QStringLiteral("394")},
        {QStringLiteral("Cascos"), QStringLiteral("347")},
        {QStringLiteral("Cauda"), QStringLiteral("348")},
        {QStringLiteral("Chifres"), QStringLiteral("356")},
        {QStringLiteral("Pancadas"), QStringLiteral("364")},
        {QStringLiteral("Pancada"), QStringLiteral("366")},
        {QStringLiteral("Garra"), QStringLiteral("455")},
        {QStringLiteral("Garras"), QStringLiteral("456")},
        {QStringLiteral("Mordida"), QStringLiteral("459")},
    };
    return m;
}

// The number must have a closing angle bracket or a dash before it and a dash after it. That keeps
// 1138- from being taken for 138, which a plain search for the digits would do.
bool temHabilidade138(const QString &custom)
{
    for (const char *m : {">138-", ">139-", "-138-", "-139-"})
        if (custom.contains(QLatin1String(m)))
            return true;
    return false;
}

// Character n (counted from 1) of a best-multiplier code; null when short.
QChar posicao(const QString &codigo, int n)
{
    return n - 1 < codigo.size() ? codigo[n - 1] : QChar();
}

// The off hand of a double weapon swings its second head. A head with an enhancement of
// its own ("<PT2>": -1 none, 0 masterwork, 1.. bonus) puts it in place of the first head's,
// and its own abilities ("<HB2>") in place of the first's; the spells stay on the first head.
// A code without it: both heads alike.
QString SegundaPonta(const QString &custom)
{
    const qsizetype p = custom.indexOf(QLatin1String("<PT2>"));
    if (p < 0)
        return custom;
    // An unreadable enhancement returns the code unchanged, as if the weapon had no separate
    // second head.
    bool ok = false;
    const int m = Uteis::TagValue(QStringLiteral("<PT2>"), custom).trimmed().toInt(&ok);
    if (!ok)
        return custom;
    // A code with AC 1, DN 1, PT2 2 and HB2 12- comes out as AC 2, DN 2 and CHAB 12-. A PT2 of 0
    // adds only AC 1, and -1 adds nothing. The first head's entries are dropped even when nothing
    // takes their place. The empty piece after the last bar is kept by the split, so the joined
    // code ends in a bar again, as later searches for the closing bar need.
    QStringList r;
    for (const QString &item : custom.split(QLatin1Char('|'))) {
        if (item.startsWith(QLatin1String("<PT2>"))) {
            if (m == 0)
                r << QStringLiteral("<AC>1");
            else if (m > 0)
                r << QStringLiteral("<AC>%1").arg(m) << QStringLiteral("<DN>%1").arg(m);
            continue;
        }
        if (item.startsWith(QLatin1String("<HB2>"))) {
            r << QStringLiteral("<CHAB>") + item.mid(5);
            continue;
        }
        static const char *const daPrimeira[] = {"<AC>", "<DN>", "<CHAB>", "<HSM>", "<MET>"};
        if (std::none_of(std::begin(daPrimeira), std::end(daPrimeira),
                         [&](const char *t) { return item.startsWith(QLatin1String(t)); }))
            r << item;
    }
    return r.join(QLatin1Char('|'));
}

// Codes are compared as numbers made of their digits alone. Eighteen digits are the most that fit
// a qint64 whatever their value; a longer run could overflow and read as 0. A code without digits
// also gives 0.
qint64 digitos(const QString &t)
{
    return Uteis::DigitsOnly(t).left(18).toLongLong();
}

// The working values of one computation.
struct Calculo {
    // Both are references, so the input and the source must outlive the Calculo. The results
    // gather in s, which is a copy, and the input stays untouched.
    const TEntradaAtaque &e;
    IFonteAtaque &f;
    TSaidaAtaque s;
    QString dono;

    // Weapon profile.
    QString nome, nomePossuido, idArma, custom, customOriginal, beneficios;
    QString tamanhoPalavra, tamanhoCatalogo, categoria, tipoDano, classe, base, especie, distancia, margem,
        classificacao;
    int critico = 2;
    QString qtd, dado;
    bool natural = false, afiada = false, achada = false;
    QString associados = QStringLiteral(","), nomesAssociados;
    QString melhorMMC;
    int passosTamanho = 0;
    int acaoAcerto = 0, acaoDano = 0;
    int fixosGuardados = 0;   // listed fixed entries stored so far
    QString textoAcaoAcerto, textoAcaoDano;
    int multiplicador = 1;
    double quebra = 0;
    QString textoQuebra;
    QString condicionais, descricaoHabilidades;
    QString textoTamanho;
    QString idLinha;
    IFonteAtaque::Registro catalogo;

    // To-hit and damage.
    int acerto = 0, modsAcerto = 0;
    QString codigoAtributo;
    int danoForca = 0, modsDano = 0;
    QString fator = QStringLiteral("0");
    QString textoAcerto, textoDano;

    Calculo(const TEntradaAtaque &en, IFonteAtaque &fo) : e(en), f(fo)
    {
        // Short rows are filled up to the full column count, because cel and the direct index
        // reads do not check their range.
        s.linha = e.linha;
        while (s.linha.size() < ColAtq::Colunas)
            s.linha << QString();
        s.proficiencias = e.proficiencias;
        s.extras = e.extras;
        s.piorQuebra = e.piorQuebra;
        dono = QStringLiteral("PDJ_") + e.idPersonagem;
        textoTamanho = e.textoTamanho;
    }

    QString &cel(int c) { return s.linha[c]; }
    bool tem(const char *id) const { return naLista(QString::fromLatin1(id), e.talentos); }
    bool possui(const char *id) const { return naLista(QString::fromLatin1(id), e.idsItens); }
    bool ativo(const char *org) const { return naLista(QString::fromUtf8(org), e.origensAtivas); }
    QString mao() const { return s.linha[ColAtq::Mao]; }
    // Row 0 of the class table is the heading, so the first class is in row 1. With the heading
    // alone the id is 0.
    int idClasse() const { return e.classes.size() > 1 ? inteiro(e.classes[1].value(ColResumoClasse::ID)) : 0; }
    void armazena(const QString &b, const QString &origem = QStringLiteral("ATQ_1"))
    {
        f.Armazena(b, idClasse(), origem);
    }

    // The total, the sum of modifiers and the explanation change together here, so the text adds
    // up to the number shown. modsAcerto leaves out base attack and ability, which atributo puts
    // into acerto directly. Since atributo assigns acerto, it must run before the first call.
    void linhaAcerto(int valor, const QString &linha)
    {
        acerto += valor;
        modsAcerto += valor;
        textoAcerto += CR + linha;
    }
    // The value goes into danoForca, which after the first call holds more than Strength. dano
    // assigns danoForca and textoDano for Strength first, so calls made earlier than that would be
    // lost.
    void linhaDano(int valor, const QString &linha)
    {
        danoForca += valor;
        modsDano += valor;
        textoDano += CR + linha;
    }

    // An offered best-multiplier code replaces the current one (step 14's rule when
    // `porPosicao`, the effects' rule otherwise).
    void ofereceMMC(const QString &codigo, bool porPosicao)
    {
        if (melhorMMC.isEmpty()) {
            melhorMMC = codigo;
            return;
        }
        // A code with a smaller number never replaces the current one. On a tie the effects' rule
        // takes the newer code, while the positional rule also wants a higher character 11. Two
        // codes too short to have one compare as equal, and the current code stays.
        if (digitos(codigo) < digitos(melhorMMC))
            return;
        if (!porPosicao || posicao(codigo, 11) > posicao(melhorMMC, 11))
            melhorMMC = codigo;
    }

    bool perfil();
    void catalogoArma();
    void dadosNaturais();
    void beneficiosLocais();
    void improvisada();
    void talentosAssociados();
    void habilidades();
    void atributo();
    void penalidadesIniciais();
    void completaPerfil();
    void efeitos();
    void efeito(const QString &acao, const QString &org, const QString &ben, bool fixo);
    void dadosPorTamanho();
    void move(const QString &de, const QString &para);
    void penalidadesFinais();
    QString sequencia() const;
    QString dano();
};

// Steps 1 to 13 of the weapon profile; false when the weapon is no longer held.
bool Calculo::perfil()
{
    nome = e.item;
    // Columns used from an item row are 0 for the row id, 1 for the item id, 2 for the name and 13
    // for the custom code. The first row with the name wins, so two items named alike share the
    // first one's code.
    for (const QStringList &h : e.itens)
        if (h.value(2) == e.item) {
            achada = true;
            idArma = h.value(1);
            nomePossuido = e.item;
            custom = h.value(13);
            idLinha = h.value(0);
            cel(ColAtq::IdArma) = idArma;
            cel(ColAtq::IdLinha) = idLinha;
            break;
        }
    if (achada) {
        if (!e.itensQuebram || e.naoJogador) {
            s.marcador = TMarcadorArma{};
        } else {
            const IFonteAtaque::Registro q = f.QuebraLinha(idLinha);
            const QString pv = q.value(QStringLiteral("PV"));
            const QString quebrar = q.value(QStringLiteral("QUEBRAR"));
            // The maximum is the third field of QUEBRAR, and a missing, unreadable, zero or
            // negative one becomes 30. It is used only for the text in brackets.
            int resistencia = inteiro(quebrar.section(QLatin1Char('|'), 2, 2), 30);
            if (resistencia <= 0)
                resistencia = 30;
            quebra = Quebra::PercentualDano(pv, quebrar);
            textoQuebra = QLatin1Char('(') + QString::number(inteiro(pv)) + QLatin1Char('/') +
                          QString::number(resistencia) + QLatin1Char(')');
            // The marker follows the worst damage so far, not just this weapon's. With 75 carried
            // in and 20 here, p is 75 and the second marker value is 7. The caller has to pass
            // piorQuebra on from one row to the next for this to work.
            s.piorQuebra = std::max(s.piorQuebra, quebra);
            const double p = s.piorQuebra;
            s.marcador = p > 39 ? TMarcadorArma{28, p > 99 ? 9 : p > 89 ? 8 : p > 69 ? 7 : 6} : TMarcadorArma{};
        }
    }
    if (especiais().contains(e.item))
        idArma = especiais().value(e.item);
    // A named item found neither among the held items nor among the fixed names stops the
    // computation. An empty name passes, and catalogoArma then leaves the profile blank.
    if (idArma.isEmpty() && !e.item.isEmpty())
        return false;
    // Owning item 3517 replaces the plain unarmed attack, and the custom code is taken from that
    // item's row. This has to precede catalogoArma, which loads the catalogue record by idArma.
    if (idArma == QLatin1String("727") && possui("3517")) {
        idArma = QStringLiteral("3517");
        for (const QStringList &h : e.itens)
            if (h.value(1) == QLatin1String("3517")) {
                custom = h.value(13);
                achada = true;
                break;
            }
    }
    // Either head of a double weapon that carries rage grants it.
    for (const QString &marca : {QStringLiteral("CHAB"), QStringLiteral("<HB2>")}) {
        const QString chab = Uteis::TextBetween(marca, QStringLiteral("|"), custom);
        if (chab.contains(QLatin1String("247-")) || chab.contains(QLatin1String("246-")))
            s.itemFuria = true;
    }
    catalogoArma();
    // This test needs categoria, which catalogoArma has just filled. customOriginal changes too,
    // because habilidades and dadosPorTamanho read the abilities from it.
    if (categoria == QLatin1String("Dupla") && mao().startsWith(QStringLiteral("Inábil")))
        customOriginal = custom = SegundaPonta(custom);
    if (natural)
        dadosNaturais();
    beneficiosLocais();
    improvisada();
    talentosAssociados();
    habilidades();
    // A weapon thrown without a range of its own loses its catalogue threat range and multiplier
    // and gets 20 and x2. It still has no range here, which is how penalidadesIniciais recognises
    // it as improper for throwing.
    if (mao() == QLatin1String("Arremessar")) {
        base = QStringLiteral("AA");
        if (!temDigito(distancia)) {
            margem = QStringLiteral("20");
            critico = 2;
        }
    }
    return true;
}

// Step 7.
void Calculo::catalogoArma()
{
    customOriginal = custom;
    if (idArma.isEmpty() || e.item.isEmpty())
        return;
    // With no catalogue record the method leaves early, and critico stays at 2 while the texts
    // stay empty. An empty base then makes atributo give a to-hit of 0.
    catalogo = f.Item(idArma);
    if (catalogo.isEmpty())
        return;
    const auto c = [this](const char *k) { return catalogo.value(QString::fromLatin1(k)); };
    nome = c("ITEM");
    tamanhoPalavra = tamanhoCatalogo = c("TAMANHO");
    categoria = c("CATEGORIA");
    qtd = QString::number(inteiro(c("QTDD"), 0));
    dado = c("DANO");
    critico = inteiro(c("DECISIVO"), 2);
    distancia = c("DISTANCIA");
    margem = c("MARGEM");
    tipoDano = c("TIPO");
    // Only the first three letters are kept, in capitals, so Simples becomes SIM. The proficiency
    // list and the effect selectors are compared with these short codes.
    classe = c("CLASSE").left(3).toUpper();
    base = c("BASE");
    classificacao = c("CLASSIFICACAO");
    especie = c("SIMILAR");
    if (idArma == QLatin1String("727") || idArma == QLatin1String("3517"))
        tamanhoPalavra = QStringLiteral("Natural");
    if (custom.contains(QLatin1String("<CMAT>24|")) || custom.contains(QLatin1String("<CMAT>25|")))
        classe = QStringLiteral("Exótica");
    if (nome == QLatin1String("Arma Improvisada"))
        s.tipoImprovisada = tipoDano;
    beneficios = c("BENEFICIOS");
    natural = tamanhoPalavra == QLatin1String("Natural");
    if (natural && achada)
        beneficios += custom;
    // The list is split and compared element by element, so ability 177 does not count as 77.
    // Dashes become commas first because both occur as separators.
    QString habs = c("HABILIDADES");
    habs.replace(QLatin1Char('-'), QLatin1Char(','));
    afiada = habs.split(QLatin1Char(',')).contains(QStringLiteral("77"));
}

// Step 8.
void Calculo::dadosNaturais()
{
    if (idArma != QLatin1String("727") && idArma != QLatin1String("3517")) {
        // The creature of an assumed form takes precedence over that of the race. Without a record
        // for this attack the die comes from the table below by weapon id, and an id not listed
        // there keeps the catalogue die with a quantity of 1.
        const QString criatura = inteiro(e.idMonstroForma) > 0 ? e.idMonstroForma : e.idMonstroRaca;
        const IFonteAtaque::Registro r = f.AtaqueCriatura(criatura, idArma);
        qtd = QStringLiteral("1");
        if (!r.isEmpty()) {
            qtd = QString::number(inteiro(r.value(QStringLiteral("QTD_DADO")), 1));
            dado = r.value(QStringLiteral("DADO"));
            return;
        }
        const int id = inteiro(idArma);
        if (id == 456) {
            bool maior = false;
            for (const char *t : {"444", "497", "1616", "1844", "2054", "2172"})
                maior = maior || tem(t);
            dado = maior ? QStringLiteral("d6") : QStringLiteral("d4");
        } else if (id == 459) {
            dado = QStringLiteral("d4");
        } else if (id == 356) {
            dado = QStringLiteral("d8");
        } else if (id == 347 || id == 366 || id == 348) {
            dado = QStringLiteral("d6");
        }
        return;
    }
    // Levels of the listed classes add up, and class 10 counts only with feat 106. With no such
    // level and no item 1837 the total stays 0 and the catalogue dice remain.
    static const QList<int> monges = {9, 88, 105, 143, 201, 288, 289, 290, 435, 446, 485};
    int nivel = 0;
    for (int r = 1; r < e.classes.size(); ++r) {
        const int id = inteiro(e.classes[r].value(ColResumoClasse::ID));
        const int nv = inteiro(e.classes[r].value(ColResumoClasse::NV));
        if (monges.contains(id) || (id == 10 && tem("106")))
            nivel += nv;
    }
    // Order matters: 435 and 3062 help only someone who already has a level, while 1837 gives 5
    // even to a total of 0. Were 1837 added first, it would open the way for 435. Three levels
    // with item 435 make 8, so the dice go from 1d6 to 1d10.
    if (possui("435") && nivel > 0)
        nivel += 5;
    if (possui("3062") && !possui("345") && !possui("1837") && nivel > 0)
        nivel += 4;
    if (possui("1837"))
        nivel += 5;
    const auto poe = [this](int n, const char *d) {
        qtd = QString::number(n);
        dado = QString::fromLatin1(d);
    };
    if (nivel >= 20)
        poe(2, "d10");
    else if (nivel >= 16)
        poe(2, "d8");
    else if (nivel >= 12)
        poe(2, "d6");
    else if (nivel >= 8)
        poe(1, "d10");
    else if (nivel >= 4)
        poe(1, "d8");
    else if (nivel >= 1)
        poe(1, "d6");
}

// Step 9.
void Calculo::beneficiosLocais()
{
    // The source keeps attack benefits between calls, so those of the weapon computed before must
    // go before anything is stored for this one. Running this later would delete benefits already
    // stored for the present weapon.
    f.LimpaBeneficiosAtaque();
    const int magico = inteiro(catalogo.value(QStringLiteral("MAGICO")));
    if (magico > 0)
        armazena(QStringLiteral("<BC>|<BTP>26|<AC>%1|<DN>%1|").arg(magico));
    // With only the heading in the class table, the custom and catalogue benefits are not stored;
    // the magic bonus above still is.
    if (e.classes.size() < 2)
        return;
    for (const QString &t : {custom, beneficios}) {
        if (classificacao != QLatin1String("Escudo")) {
            if (!t.isEmpty())
                armazena(t);
            continue;
        }
        // A shield's armour enhancement is its bash bonus.
        if (!t.contains(QLatin1String("<BTP>2|")))
            continue;
        // The text before the CA tag is kept and its number is written twice: BTP 2 with CA 3
        // becomes BTP 2, AC 3 and DN 3. What follows the CA value is left out. The bar in the BTP
        // test keeps type 26 from matching type 2.
        const qsizetype p = t.indexOf(QLatin1String("<CA>"));
        if (p < 0)
            continue;
        const QString v = t.mid(p + 4, 5).section(QLatin1Char('|'), 0, 0);
        if (!temDigito(v))
            continue;
        armazena(t.left(p) + QStringLiteral("<AC>") + v + QStringLiteral("|<DN>") + v + QLatin1Char('|'));
    }
}

// Step 10.
void Calculo::improvisada()
{
    // The cell reads size, damage type, quantity and die, parted by slashes: Grande/Con/2/d6 gives
    // size Grande, type Con and 2d6. Without a slash there is no typed profile and the catalogue
    // values stay.
    const QString col = s.linha[ColAtq::Improvisada];
    if (!col.contains(QLatin1Char('/')))
        return;
    tamanhoPalavra = col.section(QLatin1Char('/'), 0, 0);
    QString resto = col.mid(tamanhoPalavra.size() + 1);
    bool duplo = false;
    // Double types contain a slash themselves, so they must be recognised before the split.
    // Otherwise Médio/Con/Per/1/d8 would give type Con, take Per as the quantity and 1 as the die.
    for (const char *t : {"Con/Per", "Cor/Con", "Per/Cor"})
        if (col.contains(QLatin1String(t)) && resto.startsWith(QLatin1String(t))) {
            tipoDano = QString::fromLatin1(t);
            resto = resto.mid(tipoDano.size() + 1);
            duplo = true;
            break;
        }
    if (!duplo) {
        tipoDano = resto.section(QLatin1Char('/'), 0, 0);
        resto = resto.section(QLatin1Char('/'), 1);
    }
    const QString q = resto.section(QLatin1Char('/'), 0, 0);
    qtd = QString::number(inteiro(q, 1));
    dado = resto.section(QLatin1Char('/'), 1, 1);
}

// Step 11.
void Calculo::talentosAssociados()
{
    for (int r = 1; r < e.tabelaTalentos.size(); ++r) {
        const QStringList &l = e.tabelaTalentos[r];
        const QString id = l.value(ColTalento::Id);
        const QString tipo = l.value(ColTalento::Tipo);
        // A feat belongs to the weapon when its type equals the weapon's kind. For unarmed attacks
        // and bows the benefits are searched as well, since a feat may name those groups only
        // through its selector tag.
        bool associado = !tipo.isEmpty() && tipo == especie;
        if (!associado) {
            if (!temDigito(id))
                continue;
            const bool desarmado = nome == QLatin1String("Ataque Desarmado");
            const bool arco = nome.contains(QLatin1String("Arco")) || nomePossuido.contains(QLatin1String("Arco"));
            if (desarmado || arco) {
                const QString b = f.BeneficiosTalento(id);
                associado = (desarmado && b.contains(QLatin1String("<TPA>ADN|"))) ||
                            (arco && b.contains(QLatin1String("<TPA>AAD|")));
            }
        }
        if (associado) {
            // The list starts with a comma and gets one after each id. completaPerfil later walks
            // it to store the benefits, so an id left out here has no effect on the attack unless
            // atributo adds it.
            associados += id + QLatin1Char(',');
            nomesAssociados += l.value(ColTalento::Texto) + QLatin1Char(',');
        }
    }
    // The weapon id joins the proficiencies in s, which penalidadesIniciais checks, so the -4 for
    // an unknown weapon is not charged. This therefore has to happen before that method runs.
    if (naLista(QStringLiteral("407"), associados) || naLista(QStringLiteral("408"), associados) ||
        naLista(QStringLiteral("195"), associados))
        s.proficiencias = Uteis::ListInsertSorted(idArma, s.proficiencias);
    static const QStringList elficas = {QStringLiteral("Arco Curto"), QStringLiteral("Arco Longo"),
                                        QStringLiteral("Espada Longa"), QStringLiteral("Sabre")};
    if (e.racial.contains(QLatin1String("Elfo")) && elficas.contains(especie))
        s.proficiencias = Uteis::ListInsertSorted(idArma, s.proficiencias);
}

// Step 12.
void Calculo::habilidades()
{
    const QString habs = catalogo.value(QStringLiteral("HABILIDADES"));
    if (!custom.contains(QLatin1String("<CHAB>")) && !temDigito(habs)) {
        custom += habs;
        return;
    }
    const QString chab = Uteis::TextBetween(QStringLiteral("CHAB"), QStringLiteral("|"), custom);
    QString lista = chab + QLatin1Char(',') + habs;
    lista.replace(QLatin1Char('-'), QLatin1Char(','));
    while (lista.contains(QLatin1String(",,")))
        lista.replace(QLatin1String(",,"), QLatin1String(","));
    // The ability list leaves the working code because each ability is replaced by its benefits
    // below. customOriginal keeps it, and dadosPorTamanho depends on that.
    const QString marca = QStringLiteral("<CHAB>") + chab + QLatin1Char('|');
    const qsizetype p = custom.indexOf(marca);
    if (p >= 0)
        custom.remove(p, marca.size());
    QString coletado = customOriginal;
    for (const QString &el : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // An element without digits ("x" in "12-x-138") names no ability.
        const QString d = Uteis::DigitsOnly(el);
        // Nine digits at most are converted, which keeps the number within an int. An id without a
        // record is passed over.
        if (d.isEmpty())
            continue;
        const IFonteAtaque::Registro h = f.Habilidade(inteiro(d.left(9)));
        if (h.isEmpty())
            continue;
        coletado += QLatin1Char(',') + h.value(QStringLiteral("BENEFICIOS"));
        const QString hab = h.value(QStringLiteral("HABILIDADE"));
        const QString desc = h.value(QStringLiteral("DESCRICAO"));
        descricaoHabilidades += (desc.contains(hab) ? desc : hab + QStringLiteral(": ") + desc) + CR;
    }
    // Pieces are parted by commas going in and by semicolons coming out, because dano splits at
    // semicolons when it looks for additional damage. Only pieces with the BC tag are kept.
    for (const QString &peca : coletado.split(QLatin1Char(',')))
        if (peca.contains(QLatin1String("<BC>")))
            condicionais += peca + QLatin1Char(';');
    custom += condicionais;
}

// Steps 1 and 2 of the to-hit part: the ability.
void Calculo::atributo()
{
    // The text is assigned, not appended, and the total is assigned further down, so this must
    // come before the penalties. The text shows the base attack with its fraction while the sum
    // uses the whole part: 5,5 counts as 5.
    textoAcerto = QStringLiteral("Calculos do Acerto:\rBônus Base de Ataque: ") + real(e.bba);
    const int bba = int(std::trunc(e.bba));
    const int forM = e.modificadores[0], desM = e.modificadores[1], sabM = e.modificadores[4];
    const auto linha = [](const char *rotulo, int valor, int mod, const QString &fim) {
        return QStringLiteral("Mod. ") + QString::fromUtf8(rotulo) + QStringLiteral(" (") + sinal(valor) +
               QStringLiteral("): ") + sinal(mod) + fim;
    };
    int mod = 0;
    QString l;
    // Takes the better of Strength and Dexterity; on a tie Strength is used and named in the text.
    // The code DF is stored in either case, so the record tells that both abilities were open to
    // choice.
    const auto melhorForDes = [&](const QString &fim) {
        codigoAtributo = QStringLiteral("DF");
        if (desM > forM) {
            mod = desM;
            l = linha("Destreza", e.atributos[1], desM, fim);
        } else {
            mod = forM;
            l = linha("Força", e.atributos[0], forM, fim);
        }
    };
    const bool distancia = base == QLatin1String("AD") || base == QLatin1String("TD");
    if (distancia && tem("56")) {
        // Adding 207 here lets completaPerfil fetch that feat's benefits along with the others,
        // although talentosAssociados did not list it. This is one reason atributo runs before
        // completaPerfil.
        associados += QStringLiteral("207,");
        codigoAtributo = QStringLiteral("DS");
        const QString fim = QStringLiteral("(Arquearia Zen)");
        if (desM > sabM) {
            mod = desM;
            l = linha("Destreza", e.atributos[1], desM, fim);
        } else {
            mod = sabM;
            l = linha("Sabedoria", e.atributos[4], sabM, fim);
        }
    } else if ((base == QLatin1String("AA") && tem("60")) || tem("756")) {
        associados += QStringLiteral("207,");
        melhorForDes(tem("756") ? QStringLiteral("(Arremessar Machado)") : QStringLiteral("(Arremesso Brutal)"));
    } else if (base == QLatin1String("CC") || base == QLatin1String("TQ")) {
        if (!tem("207") || !Regras::AcuidadeSeAplica(categoria, especie, natural)) {
            codigoAtributo = QStringLiteral("F");
            mod = forM;
            l = linha("Força", e.atributos[0], forM, QString());
        } else {
            associados += QStringLiteral("207,");
            melhorForDes(QStringLiteral("(Acuidade com Arma)"));
        }
    } else if (base == QLatin1String("AA") || distancia) {
        codigoAtributo = QStringLiteral("D");
        mod = desM;
        l = linha("Destreza", e.atributos[1], desM, QString());
    } else {
        // For a base that is none of the known ones the to-hit starts at 0 without the base
        // attack, and the ability code stays empty.
        acerto = 0;
        return;
    }
    acerto = bba + mod;
    textoAcerto += CR + l;
}

// Steps 3 to 6.
void Calculo::penalidadesIniciais()
{
    bool improprio = false;
    // A weapon thrown without a range gets one of 3 and a -4. improprio then skips the proficiency
    // test, so the two -4 penalties do not add up on one attack.
    if (base == QLatin1String("AA") && !temDigito(distancia)) {
        distancia = QStringLiteral("3");
        linhaAcerto(-4, QStringLiteral("Penalidade por Arremessar Arma imprópria: -4"));
        improprio = true;
    }
    if (!improprio) {
        static const QStringList bastardas = {QStringLiteral("783"), QStringLiteral("233"), QStringLiteral("284"),
                                              QStringLiteral("251"), QStringLiteral("437"), QStringLiteral("788")};
        // The listed kinds need only common weapon proficiency when held in both hands; held in
        // one hand they go through the ordinary test below.
        const bool isenta = mao() == QLatin1String("Duas") && naLista(QStringLiteral("COM"), e.proficiencias) &&
                            (especie == QLatin1String("Espada Bastarda") || especie == QLatin1String("Katana") ||
                             bastardas.contains(idArma));
        // A tag lifts the penalty only for its own weapon class: ASP for SIM, ACM for COM and AEX
        // for EXÓ. It may stand in the custom code or in the catalogue benefits.
        const auto concede = [this](const char *tag, const char *codigo) {
            return classe == QLatin1String(codigo) &&
                   (custom.contains(QLatin1String(tag)) || beneficios.contains(QLatin1String(tag)));
        };
        if (!isenta && !naLista(classe, s.proficiencias) && !naLista(idArma, s.proficiencias) && !natural &&
            !custom.contains(QLatin1String("<ARL>")) && !concede("<ASP>", "SIM") && !concede("<ACM>", "COM") &&
            !concede("<AEX>", "EXÓ"))
            linhaAcerto(-4, QStringLiteral("Penalidade por Não saber Usar a arma: -4"));
    }
    // The shield penalty applies to item 2060 only, and not while action AÇA_208 is active or
    // escudo45 is set.
    if (!ativo("AÇA_208") && !e.escudo.isEmpty()) {
        const IFonteAtaque::Registro r = f.ItemPersonagem(e.idPersonagem, e.escudo);
        if (r.value(QStringLiteral("ID_ITEM")) == QLatin1String("2060") && !e.escudo45)
            linhaAcerto(-2, QStringLiteral("Penalidade de Ataque com Escudo de Corpo: -2"));
    }
    // What is taken off here comes back multiplied as damage in dano, under the same condition on
    // the base. Changing one condition alone would give a penalty without a bonus, or the reverse.
    if (e.valorPoder > 0 && base == QLatin1String("CC"))
        linhaAcerto(-e.valorPoder, QStringLiteral("Penalidade do Ataque Poderoso: -") + QString::number(e.valorPoder));
}

// Steps 14 to 18 of the weapon profile.
void Calculo::completaPerfil()
{
    // The list holds the feats tied to the weapon, and 207 if atributo used it. Feats without the
    // BF tag are skipped, so nothing of theirs is stored.
    for (const QString &id : associados.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString b = f.BeneficiosTalento(id);
        if (!b.contains(QLatin1String("<BF>")))
            continue;
        armazena(b);
        if (b.contains(QLatin1String("<MDC>")))
            afiada = true;
        if (b.contains(QLatin1String("<MMC>")))
            ofereceMMC(Uteis::TagValue(QStringLiteral("<MMC>"), b), true);
    }
    // The order counts: efeitos may set afiada, offer a multiplier code and add size steps, and
    // the lines after it use all three.
    efeitos();
    dadosPorTamanho();
    // The threat range doubles: 18 to 20 is three numbers and becomes 15 to 20, which is six.
    // Being a flag, afiada doubles once however many sources set it, and margins other than 18, 19
    // and 20 stay as they are.
    if (afiada) {
        const int m = inteiro(margem, 20);
        if (m == 18)
            margem = QStringLiteral("15");
        else if (m == 19)
            margem = QStringLiteral("17");
        else if (m == 20)
            margem = QStringLiteral("19");
    }
    // The place to read depends on the present multiplier: character 3 for x2, 7 for x3 and 11 for
    // x4. With x2 and a 3 at that place the critical becomes x3. A place that is missing or holds
    // no digit changes nothing.
    if (!melhorMMC.isEmpty()) {
        const int n = critico == 2 ? 3 : critico == 3 ? 7 : critico == 4 ? 11 : 0;
        const QChar c = n ? posicao(melhorMMC, n) : QChar();
        if (c.isDigit())
            critico = c.digitValue();
    }
}

// Step 15.
void Calculo::efeitos()
{
    Uteis::RecordReader r(f.Ativos(dono));
    while (r.next()) {
        const QString ben = r.value(u"BENEFICIOS");
        // Size tags are collected from active effects even when these have no attack selector,
        // because dadosPorTamanho needs them to know that the size was changed.
        if (ben.contains(QLatin1String("<TAM>")) || ben.contains(QLatin1String("<ATM>")))
            textoTamanho += ben;
        if (ben.contains(QLatin1String("<TPA>")))
            efeito(r.value(u"ACAO"), r.value(u"ORG"), ben, false);
    }
    static const QString abre = QStringLiteral("<ORG>"), meio = QStringLiteral("</ORG><BENEFICIOS>"),
                         fecha = QStringLiteral("</BENEFICIOS>");
    // The list is read entry by entry, and the search goes on behind each closing tag. An entry
    // cut off before its end stops the loop, and the entries already read keep their effect.
    qsizetype p = 0;
    const QString &lista = e.beneficiosAtaque;
    while ((p = lista.indexOf(abre, p)) >= 0) {
        const qsizetype m = lista.indexOf(meio, p);
        const qsizetype q = m < 0 ? -1 : lista.indexOf(fecha, m);
        if (q < 0)
            break;
        const QString org = lista.mid(p + abre.size(), m - p - abre.size());
        const QString ben = lista.mid(m + meio.size(), q - m - meio.size());
        efeito(QStringLiteral("0"), org, ben, true);
        p = q + fecha.size();
    }
}

// Applies one effect or listed benefit if its selector fits the weapon. The selector is compared
// with the base, category, class, damage type or classification already in the profile, so those
// must be settled first. An unknown selector does not match. Charge and unarmed sources can still
// take part in the multiplier below without a match.
void Calculo::efeito(const QString &acao, const QString &org, const QString &ben, bool fixo)
{
    const QString sel = Uteis::TextBetween(QStringLiteral("TPA"), QStringLiteral("|"), ben);
    const QString btp = Uteis::TagValue(QStringLiteral("<BTP>"), ben);
    const QString coluna = temDigito(btp) ? f.AbreviaturaBonus(btp) : btp;
    // Damage type selectors search inside the lowered text, so a weapon of type Con/Per matches
    // both CCU and PER.
    const QString tipoMin = tipoDano.toLower();
    bool aplica = false;
    if (sel == QLatin1String("ALL"))
        aplica = true;
    else if (sel == QLatin1String("ACC"))
        aplica = base == QLatin1String("CC");
    else if (sel == QLatin1String("AAD"))
        aplica = base == QLatin1String("AD") || base == QLatin1String("TD");
    else if (sel == QLatin1String("AAR"))
        aplica = base == QLatin1String("AA");
    else if (sel == QLatin1String("ATO"))
        aplica = base == QLatin1String("TQ");
    else if (sel == QLatin1String("ATD"))
        aplica = base == QLatin1String("TD");
    else if (sel == QLatin1String("ADM"))
        aplica = categoria == QStringLiteral("Duas Mãos");
    else if (sel == QLatin1String("ADL"))
        aplica = categoria == QLatin1String("Dupla");
    else if (sel == QLatin1String("ARL"))
        aplica = categoria == QLatin1String("Leve");
    else if (sel == QLatin1String("AUM"))
        aplica = categoria == QStringLiteral("Uma mão") || categoria == QStringLiteral("Uma Mão");
    else if (sel == QLatin1String("ACM"))
        aplica = classe == QLatin1String("COM");
    else if (sel == QLatin1String("ADN"))
        aplica = classe == QLatin1String("DES");
    else if (sel == QLatin1String("AEX"))
        aplica = classe == QStringLiteral("EXÓ");
    else if (sel == QLatin1String("ASP"))
        aplica = classe == QLatin1String("SIM");
    else if (sel == QLatin1String("ARE"))
        aplica = tipoDano == QStringLiteral("Área");
    else if (sel == QLatin1String("RAI"))
        aplica = tipoDano == QLatin1String("Raio");
    else if (sel == QLatin1String("DRN"))
        aplica = tipoDano == QLatin1String("Dreno");
    else if (sel == QLatin1String("CCU"))
        aplica = tipoMin.contains(QLatin1String("con"));
    else if (sel == QLatin1String("COR"))
        aplica = tipoMin.contains(QLatin1String("cor"));
    else if (sel == QLatin1String("PER"))
        aplica = tipoMin.contains(QLatin1String("per"));
    else if (sel == QLatin1String("ESD"))
        aplica = classificacao == QLatin1String("Escudo");

    if (aplica) {
        if (ben.contains(QLatin1String("<MDC>")))
            afiada = true;
        if (ben.contains(QLatin1String("<MMC>")))
            ofereceMMC(Uteis::TagValue(QStringLiteral("<MMC>"), ben), false);
        // Only the number of steps is counted here. The dice move later in a single call, from the
        // starting size to the size reached with all steps.
        if (ben.contains(QLatin1String("<ACD>")))
            ++passosTamanho;
        // The origin gains one plus sign per entry, ATQ_1+ and then ATQ_1++, which makes it unique
        // within this weapon. The text also joins beneficios, behind a semicolon, so that dano
        // finds any additional damage in it.
        if (fixo && (ben.contains(QLatin1String("<AC>")) || ben.contains(QLatin1String("<DN>")))) {
            // Each listed entry is a source of its own (a stacking feat's further time, two
            // feats of equal bonus): under one origin the storage would keep one of them.
            armazena(ben, QStringLiteral("ATQ_1") + QString(++fixosGuardados, QLatin1Char('+')));
            beneficios += QLatin1Char(';') + ben;
        }
        // A conditional bonus is looked up in the source by its type column and counted as an
        // action bonus, apart from the stored benefits. Its text starts with a comma and a space,
        // which penalidadesFinais and dano cut off with mid(2).
        if (ben.contains(QLatin1String("<BC>")) && ben.contains(QLatin1String("<AC>"))) {
            const int v = f.ValorCondicional(coluna, QStringLiteral("<AC>"), dono);
            acaoAcerto += v;
            textoAcaoAcerto += QStringLiteral(", ") + acao + QStringLiteral(" +") + QString::number(v);
        }
        if (ben.contains(QLatin1String("<BC>")) && ben.contains(QLatin1String("<DN>"))) {
            const int v = f.ValorCondicional(coluna, QStringLiteral("<DN>"), dono);
            acaoDano += v;
            textoAcaoDano += QStringLiteral(", ") + acao + QLatin1Char(' ') + QString::number(v);
        }
    }

    const bool investida = org == QStringLiteral("AÇA_57") || org == QStringLiteral("AÇA_278");
    const bool lanca = especie.contains(QStringLiteral("Lança"));
    const bool desarmado = nomePossuido.contains(QLatin1String("Desarmado"));
    const bool participa = aplica || (investida && lanca) || (org == QLatin1String("TAL_110") && desarmado);
    if (!participa)
        return;
    // The note is added when the worn body item is 1359 or carries material 82, and the list test
    // keeps a second charge effect from adding it twice. dano takes it out for item 1359 once the
    // charge action is no longer active.
    if (investida) {
        static const QString nota = QStringLiteral("2d6 Investida com Armadura de Couro de Rinoceronte");
        for (const QStringList &h : e.itens)
            if ((h.value(1) == QLatin1String("1359") || h.value(13).contains(QLatin1String("<CMAT>82|"))) &&
                Uteis::StripBreaks(h.value(2)) == e.torsoSobre && !naLista(nota, s.extras))
                s.extras = s.extras.isEmpty() ? nota : s.extras + QLatin1Char(',') + nota;
    }
    static const QStringList multiplicam = {QStringLiteral("TAL_1743"), QStringLiteral("TAL_253"),
                                            QStringLiteral("TAL_110"),  QStringLiteral("TAL_255"),
                                            QStringLiteral("TAL_2395"), QStringLiteral("AÇA_115")};
    // The highest multiplier wins; they are not added up. With a lance, TAL_1743 gives 4 and a
    // later TAL_255 with 2 leaves it at 4. When no case fits, m stays 0, which cannot lower the
    // starting value of 1.
    if (((investida && lanca) || multiplicam.contains(org)) && ativo("AÇA_57")) {
        int m = 0;
        if (org == QLatin1String("TAL_2395"))
            m = lanca ? 5 : 4;
        else if (org == QLatin1String("TAL_1743"))
            m = lanca ? 4 : 3;
        else if (org == QLatin1String("TAL_253"))
            m = lanca ? 3 : 2;
        else if (org == QLatin1String("TAL_255"))
            m = 2;
        else if (lanca)
            m = 2;
        multiplicador = std::max(multiplicador, m);
    }
    // This source doubles even without the charge action, which the block above requires.
    if (org == QStringLiteral("AÇA_115"))
        multiplicador = std::max(multiplicador, 2);
    if (org == QLatin1String("TAL_110") && desarmado)
        multiplicador = std::max(multiplicador, 2);
}

// The answer has the form 2d6: the part before the d becomes the quantity and the rest, with the
// d, the die. A bare d6 gives quantity 1. An answer without a d leaves the present dice alone.
void Calculo::move(const QString &de, const QString &para)
{
    const QString r = f.DanoPorTamanho(qtd, dado, de, para);
    const qsizetype d = r.indexOf(QLatin1Char('d'));
    if (d < 0)
        return;
    qtd = QString::number(inteiro(r.left(d), 1));
    dado = r.mid(d);
}

// Step 16. The held code decides about abilities 138 and 139: step 12 has already taken
// its "<CHAB>" out of the working code.
void Calculo::dadosPorTamanho()
{
    const QString alvo = Uteis::SizeName(e.tamanho + passosTamanho);
    if (!temHabilidade138(customOriginal)) {
        // When an effect has changed the size, the dice are moved only by the extra steps, from
        // the present size to the target. Without steps they stay as they are.
        if (textoTamanho.contains(QLatin1String("<TAM>")) || textoTamanho.contains(QLatin1String("<ATM>"))) {
            s.tamanhoImprovisada = e.tamanho;
            const QString atual = Uteis::SizeName(e.tamanho);
            tamanhoPalavra = atual;
            if (passosTamanho != 0)
                move(atual, alvo);
        } else if (custom.contains(QLatin1String("<TAM>"))) {
            // The size written in the weapon's code is an index of up to two digits, and an
            // unreadable one counts as 4. A typed profile uses tamanhoImprovisada instead. The
            // dice are converted from the catalogue size, and only when the final size differs
            // from it.
            const QString t = Uteis::DigitsOnly(Uteis::TagValue(QStringLiteral("<TAM>"), custom));
            const int indice = s.linha[ColAtq::Improvisada].contains(QLatin1Char('/')) ? e.tamanhoImprovisada
                                                                                         : inteiro(t.left(2), 4);
            s.tamanhoImprovisada = indice;
            tamanhoPalavra = Uteis::SizeName(indice);
            const QString para = Uteis::SizeName(indice + passosTamanho);
            if (tamanhoCatalogo != para)
                move(tamanhoCatalogo, para);
        } else if (natural && e.tamanho >= 0 && !s.linha[ColAtq::Improvisada].contains(QLatin1Char('/'))) {
            // A typed profile already says the size and dice the attack is made with.
            tamanhoPalavra = Uteis::SizeName(e.tamanho);
            move(QStringLiteral("Médio"), alvo);
        }
        return;
    }
    // With ability 138 or 139 the weapon follows tamanhoImprovisada, and both size effects and the
    // size in its code are passed over.
    tamanhoPalavra = Uteis::SizeName(e.tamanhoImprovisada);
    const QString para = Uteis::SizeName(e.tamanhoImprovisada + passosTamanho);
    if (tamanhoCatalogo != para)
        move(tamanhoCatalogo, para);
}

// Steps 8 to 14.
void Calculo::penalidadesFinais()
{
    const QString m = mao();
    int pen = 0;
    if (m == QStringLiteral("InábilD")) {
        const bool leve = catalogo.value(QStringLiteral("CATEGORIA")) == QLatin1String("Leve");
        // Cases go from best to worst and the first match decides. An off hand with a light weapon
        // and feat 115 takes 2, the feat alone 4, a light weapon alone 8 and neither 10; feat 856
        // removes the penalty.
        pen = tem("856") ? 0 : (leve && tem("115")) ? 2 : tem("115") ? 4 : leve ? 8 : 10;
    } else if (m == QStringLiteral("Hábil D")) {
        // The main hand's penalty depends on the weapon in the other hand, which is looked up only
        // in edit mode through idProxima. In other modes it is a flat 6, and without a next id the
        // other weapon counts as not light.
        if (e.modoEdicao != QLatin1String("ATQ_Edit")) {
            pen = 6;
        } else {
            const bool leve = e.idProxima && !e.idProxima->isEmpty() &&
                              f.Item(*e.idProxima).value(QStringLiteral("CATEGORIA")) == QLatin1String("Leve");
            pen = tem("856") ? 0 : (leve && tem("115")) ? 2 : leve ? 4 : tem("115") ? 4 : 6;
        }
    }
    if (pen > 0)
        linhaAcerto(-pen, QStringLiteral("Penalidade por Combater com duas Armas: -") + QString::number(pen) +
                              QStringLiteral(" (Mão ") + m + QLatin1Char(')'));
    if (m != QLatin1String("Duas") && catalogo.value(QStringLiteral("CATEGORIA")) == QStringLiteral("Duas Mãos"))
        linhaAcerto(-2, QStringLiteral("Penalidade por usar Arma de duas Mãos apenas com uma: -2"));
    const int ac = inteiro(e.acTamanho);
    if (ac != 0)
        linhaAcerto(ac, QStringLiteral("Modificador de tamanho: ") + e.acTamanho);

    // Two points are lost per size step between weapon and wielder. For a wielder of index 4, a
    // weapon of 6 costs 4, or 2 when feat 169 or item 3513 lets it count as 5. A smaller weapon of
    // index 3 costs 2. An unknown size word gives -1 and no penalty.
    const int arma = IndiceTamanhoArma(tamanhoPalavra.toLower());
    if (arma >= 0) {
        const int facil = tem("169") || possui("3513") ? arma - 1 : arma;
        const int S = e.tamanho;
        if (S != arma && S != facil) {
            const int p = arma > S ? 2 * (facil - S) : 2 * (S - arma);
            if (p > 0)
                linhaAcerto(-p, QStringLiteral("Penalidade por Arma de Tamanho Inadequado: -") + QString::number(p) +
                                    QLatin1Char(' ') + tamanhoPalavra);
        }
    }
    const QString ac4 = s.linha[ColAtq::AC];
    if (temDigito(ac4))
        linhaAcerto(inteiro(ac4), QStringLiteral("Bônus Definido pelo Jogador: ") + ac4);
    if (acaoAcerto != 0)
        linhaAcerto(acaoAcerto, QStringLiteral("Bônus de Ações: ") + sinal(acaoAcerto) + QStringLiteral(" (") +
                                    textoAcaoAcerto.mid(2) + QLatin1Char(')'));
    QString origens;
    // Adds up what was stored for this character, so it must follow the last armazena. origens is
    // filled by the call with the names shown in brackets.
    const int v = f.Soma(QStringLiteral("<AAC>"), dono, origens);
    if (v != 0)
        linhaAcerto(v, QStringLiteral("Bônus Mágico e Outros: ") + sinal(v) + QLatin1Char('(') + origens + QLatin1Char(')'));
}

// Step 15: the attack line.
QString Calculo::sequencia() const
{
    const int t = acerto;
    const int B = int(std::trunc(e.bba));
    const QString m = mao();
    // For natural weapons these two feats decide the line before the hand is looked at, and it
    // then shows one attack, at the full total or at 2 less. Without them the normal rules below
    // apply.
    if (catalogo.value(QStringLiteral("TAMANHO")) == QLatin1String("Natural") || natural) {
        if (tem("648"))
            return QStringLiteral("Ataque: ") + sinal(t);
        if (tem("81"))
            return QStringLiteral("Ataque: ") + sinal(t - 2);
    }
    if (m == QStringLiteral("Hábil") || m == QStringLiteral("Hábil D") || m == QLatin1String("Duas") ||
        m == QStringLiteral("InábilS")) {
        // The number of attacks depends on the whole base attack, not on the total. With a base of
        // 11 and a total of 14 the line shows 14, 9 and 4.
        if (B > 15)
            return QStringLiteral("Ataques: ") + sinal(t) + QLatin1Char('/') + sinal(t - 5) + QLatin1Char('/') +
                   sinal(t - 10) + QLatin1Char('/') + sinal(t - 15);
        if (B > 10)
            return QStringLiteral("Ataques: ") + sinal(t) + QLatin1Char('/') + sinal(t - 5) + QLatin1Char('/') +
                   sinal(t - 10);
        if (B > 5)
            return QStringLiteral("Ataques: ") + sinal(t) + QLatin1Char('/') + sinal(t - 5);
        return QStringLiteral("Ataque: ") + sinal(t);
    }
    if (m == QLatin1String("Arremessar"))
        return QStringLiteral("Ataque: ") + sinal(t);
    if (m == QStringLiteral("InábilD")) {
        QString l = QStringLiteral("Ataque: ") + sinal(t);
        // The off hand has one attack, and each further one needs both its feat and a high enough
        // base attack.
        if (B > 5 && tem("116"))
            l += QLatin1Char('/') + sinal(t - 5);
        if (B > 10 && tem("118"))
            l += QLatin1Char('/') + sinal(t - 10);
        if (B > 15 && tem("553"))
            l += QLatin1Char('/') + sinal(t - 15);
        return l;
    }
    return QString();
}

// Steps 17 to 29; answers the damage text.
QString Calculo::dano()
{
    const int S = e.modificadores[0];
    const QString m = mao();
    bool linhaForca = false;
    if (S != 0 && base == QLatin1String("CC")) {
        linhaForca = true;
        // Halves are cut toward zero: a modifier of 3 gives 4 in two hands and 1 in the off hand.
        // A negative modifier falls through to the last case and counts in full, so holding the
        // weapon differently does not soften a penalty.
        if (m == QLatin1String("Duas") && S > 0) {
            danoForca = int(std::trunc(S * 1.5));
            fator = QStringLiteral("1.5");
        } else if ((m == QStringLiteral("InábilD") || m == QStringLiteral("InábilS")) && S > 0) {
            danoForca = int(std::trunc(S * 0.5));
            fator = QStringLiteral("0.5");
        } else {
            danoForca = S;
            fator = QStringLiteral("1");
        }
    } else if (base == QLatin1String("AA") && tipoDano != QStringLiteral("Área")) {
        // A thrown weapon adds the whole Strength modifier, positive or not.
        linhaForca = true;
        danoForca = S;
        fator = QStringLiteral("1");
    } else if (S <= 0 && (base == QLatin1String("CC") ||
                          (base == QLatin1String("AD") &&
                           (nome.contains(QLatin1String("Arco")) || nomePossuido.contains(QLatin1String("Arco")))))) {
        linhaForca = true;
        danoForca = S;
        fator = QStringLiteral("1");
    } else if (S > 0 && base == QLatin1String("AD") && custom.contains(QLatin1String("<CREF>"))) {
        // A bow with a strength rating adds the modifier up to that rating: with a modifier of 5
        // and CREF 3 the bonus is 3 and the factor R3. Two characters are read, and an unreadable
        // rating counts as 1.
        const qsizetype p = custom.indexOf(QLatin1String("<CREF>"));
        const QString r = custom.mid(p + 6, 2).section(QLatin1Char('|'), 0, 0);
        const int rating = inteiro(r, 1);
        danoForca = std::min(S, rating);
        fator = QLatin1Char('R') + r;
    }
    // This assigns the text, so it has to stay ahead of the linhaDano calls, which append to it.
    if (linhaForca && danoForca != 0) {
        const QString x = fator == QLatin1String("1.5") ? QStringLiteral(" x 1,5): ")
                          : fator == QLatin1String("0.5") ? QStringLiteral(" x 0,5): ")
                                                          : QStringLiteral(" x 1): ");
        textoDano = QStringLiteral("Mod. Força (") + sinal(e.atributos[0]) + QStringLiteral(" = ") + sinal(S) + x +
                    sinal(danoForca);
    }
    if (custom.contains(QLatin1String("<CMAT>6|")))
        linhaDano(-1, QStringLiteral("Arma de Prata Alquímica: -1"));
    const QString dn = s.linha[ColAtq::DN];
    if (temDigito(dn))
        linhaDano(inteiro(dn), QStringLiteral("Bônus Definido pelo Jogador: ") + dn);
    QString origens;
    const int v = f.Soma(QStringLiteral("<ADN>"), dono, origens);
    if (v != 0)
        linhaDano(v, QStringLiteral("Bônus Mágico e Outros: ") + sinal(v) + QLatin1Char('(') + origens + QLatin1Char(')'));
    if (!ativo("AÇA_57")) {
        static const QString nota = QStringLiteral("2d6 Investida com Armadura de Couro de Rinoceronte");
        for (const QStringList &h : e.itens)
            if (h.value(1) == QLatin1String("1359") && Uteis::StripBreaks(h.value(2)) == e.torsoSobre)
                s.extras = Uteis::ListRemove(nota, s.extras);
    }
    if (multiplicador > 1)
        textoDano += CR + QStringLiteral("Dano Base Multiplicado por +") + QString::number(multiplicador) +
                     QStringLiteral(" por Ação ou Talento");
    const int P = e.valorPoder;
    int bonusPoder = 0;
    if (P > 0 && base == QLatin1String("CC")) {
        int fp = 0;
        // Each extra source raises the factor in turn. In one hand it starts at 1, or 2 with feat
        // 79, and grows to 2, 3, 4. In two hands it goes from 2 to 3 and then by 2: with 79 and
        // 661 it is 5, so a power value of 3 gives 15.
        if (m != QLatin1String("Duas")) {
            fp = tem("79") ? 2 : 1;
            for (bool b : {tem("661"), ativo("TAL_364"), ativo("TAL_111")})
                if (b)
                    fp = fp > 1 ? fp + 1 : 2;
        } else {
            fp = tem("2412") ? 4 : tem("2408") ? 3 : 2;
            for (bool b : {tem("79"), tem("661"), ativo("TAL_364"), ativo("TAL_111")})
                if (b)
                    fp = fp > 2 ? fp + 2 : 3;
        }
        const int bonus = P * fp;
        bonusPoder = bonus;
        // Item 1611 adds its 2 after the multiplication by the factor, so it does not grow with
        // the power value.
        if (possui("1611") && P > 1)
            bonusPoder += 2;
        if (possui("1611") && P > 1) {
            textoDano += CR + QStringLiteral("Bônus do Ataque Poderoso: +") + QString::number(bonus + 2);
        } else {
            textoDano += CR + QStringLiteral("Bônus do Ataque Poderoso: +") + QString::number(bonus);
        }
    }
    if (e.itensQuebram && !e.naoJogador) {
        // A weapon not found among the items has no wear. The penalty joins acaoDano and so is not
        // multiplied on a critical: wear of 95 costs 3 points in both results. Wear of 39 or less
        // only adds a line to the text.
        const double q = achada ? quebra : 0;
        int pen = 0;
        QString l;
        if (q > 99) {
            pen = -5;
            l = QStringLiteral("A arma está totalmente danificada causando -5 de Dano ");
        } else if (q > 89) {
            pen = -3;
            l = QStringLiteral("A arma está severamente danificada causando -3 de Dano ");
        } else if (q > 69) {
            pen = -2;
            l = QStringLiteral("A arma está muito danificada causando -2 de Dano ");
        } else if (q > 39) {
            pen = -1;
            l = QStringLiteral("A arma está danificada causando -1 de Dano ");
        } else if (q > 0) {
            l = QStringLiteral("A arma está levemente danificada, ainda sem penalidades ");
        }
        acaoDano += pen;
        if (!l.isEmpty())
            textoDano += CR + l + textoQuebra;
    }
    // The power attack has its own line: this one shows the rest of the action bonus.
    if (acaoDano != 0)
        textoDano += CR + QStringLiteral("Bônus de Ações: ") + sinal(acaoDano) + QStringLiteral(" (") +
                     textoAcaoDano.mid(2) + QLatin1Char(')');
    // Added after the action line is written and given a line of its own, so the text does not
    // count it twice.
    if (especie == QLatin1String("Chicote") && tem("1984")) {
        acaoDano += 2;
        textoDano += CR + QStringLiteral("Bônus do Açoite Poderoso: +2");
    }

    // Additional damage.
    QString sempre, decisivo;
    for (const QString &peca : (condicionais + QLatin1Char(';') + beneficios + QLatin1Char(';')).split(QLatin1Char(';'))) {
        if (!peca.contains(QLatin1String("<DAN>")))
            continue;
        const QString cond = Uteis::TextBetween(QStringLiteral("BC"), QStringLiteral("|"), peca);
        const QString dados = Uteis::TextBetween(QStringLiteral("DAN"), QStringLiteral("|"), peca);
        const QString elemento = peca.contains(QLatin1String("ELE"))
                                     ? Uteis::TextBetween(QStringLiteral("ELE"), QStringLiteral("|"), peca)
                                     : QString();
        // A piece whose condition names Decisivo is shown with the critical only; the others go
        // with the normal damage. The reference lets the lines below extend whichever text was
        // picked.
        QString &alvo = cond.contains(QLatin1String("Decisivo")) ? decisivo : sempre;
        if (!alvo.isEmpty())
            alvo += QStringLiteral("; ");
        alvo += cond + QLatin1Char(' ') + dados;
        if (!elemento.trimmed().isEmpty())
            alvo += QStringLiteral(" por ") + elemento;
        if (dados.contains(QLatin1String("<NID>")))
            sempre += QStringLiteral("<NID>");
    }
    // Inner brackets are removed because both texts are put in a single pair further down.
    for (QString *l : {&sempre, &decisivo}) {
        l->remove(QLatin1Char('('));
        l->remove(QLatin1Char(')'));
    }

    const int n = inteiro(qtd);
    // Power attack's bonus is multiplied with the strength bonus on a critical; the
    // action bonus and the extra dice are not.
    const int X = danoForca + bonusPoder, A = acaoDano;
    // The charge multiplier acts on the dice and on X, while A is added once. With 2d6, X 6, A 1
    // and a multiplier of 2, the text shows 4d6 and a bonus of 13.
    QString t = QStringLiteral("Dano: ") + QString::number(n * multiplicador) + dado + QLatin1Char(' ') +
                sinal(X * multiplicador + A) + CR + QStringLiteral("Calculos do Dano:") + CR + textoDano;
    if (!sempre.trimmed().isEmpty())
        t += QStringLiteral(" (") + sempre + QLatin1Char(')');
    cel(ColAtq::MultiplicadorDano) = QString::number(multiplicador);
    cel(ColAtq::DanoAcoes) = QString::number(A);
    // Two multipliers combine by adding the second less one. A charge of 2 with a critical of x2
    // gives 3, so 2d6 with X 6 and A 1 becomes 6d6 and 19. Without a charge the critical
    // multiplier stands alone.
    const int c = multiplicador > 1 ? multiplicador + critico - 1 : critico;
    t += CR + QString(CR) + QStringLiteral("Acerto Crítico (") + margem + QStringLiteral("/20 X ") +
         QString::number(critico) + QStringLiteral("): ") + QString::number(n * c) + dado + QLatin1Char(' ') +
         sinal(X * c + A);
    if (!decisivo.trimmed().isEmpty())
        t += QStringLiteral(" (") + decisivo + QLatin1Char(')');
    s.multiplicadorDano = c;

    QString adicional = !sempre.isEmpty() && !decisivo.isEmpty() ? sempre + QStringLiteral("; ") + decisivo
                                                                  : sempre + decisivo;
    if (!adicional.trimmed().isEmpty())
        adicional = QLatin1Char('(') + adicional + QLatin1Char(')');

    cel(ColAtq::QtdDados) = QString::number(n);
    cel(ColAtq::Dado) = dado;
    // The cell holds the damage bonus without the action part, which has its own cell, DanoAcoes.
    // Anyone rebuilding the total needs both, since only this one is multiplied.
    cel(ColAtq::BonusDano) = QString::number(X);
    cel(ColAtq::Margem) = margem;
    cel(ColAtq::Multiplicador) = QString::number(critico);
    cel(ColAtq::TipoDano) = tipoDano;
    const QString r = QString::number(e.numeroLinha);
    // The record is wrapped in tags carrying the row number, and its fields are told apart by
    // position alone. A new field in the middle would shift those behind it, and an empty value
    // must still keep its bar.
    cel(ColAtq::Registro) = QStringLiteral("<AR") + r + QStringLiteral(">|") + cel(ColAtq::IdArma) + QLatin1Char('|') +
                            cel(ColAtq::IdLinha) + QLatin1Char('|') + cel(ColAtq::BZ) + QLatin1Char('|') +
                            codigoAtributo + QLatin1Char('|') + QString::number(modsAcerto) + QLatin1Char('|') +
                            QString::number(modsDano) + QLatin1Char('|') + fator + QLatin1Char('|') + adicional +
                            QStringLiteral("|</AR") + r + QLatin1Char('>');
    cel(ColAtq::Extras) = adicional;
    return t;
}

}

// The position in the list is the size index that penalidadesFinais compares with the character's
// size, so the order must not change. Words must come in lower case, and one not listed gives -1.
int IndiceTamanhoArma(const QString &palavra)
{
    static const QStringList palavras = {
        QStringLiteral("minúsculo"), QStringLiteral("diminuto"), QStringLiteral("miúdo"),
        QStringLiteral("pequeno"),   QStringLiteral("médio"),    QStringLiteral("grande"),
        QStringLiteral("enorme"),    QStringLiteral("imenso"),   QStringLiteral("colossal"),
        QStringLiteral("colossal+")};
    return int(palavras.indexOf(palavra));
}

TSaidaAtaque Calcula(const TEntradaAtaque &e, IFonteAtaque &fonte)
{
    Calculo c(e, fonte);
    if (!c.perfil()) {
        // The row stays for the player to mend; only its computed cells go.
        for (int col = ColAtq::IdLinha; col < ColAtq::Colunas; ++col)
            c.cel(col).clear();
        c.s.texto = NaoEncontrada;
        // c is local, but a member of it is not moved by a plain return, so std::move avoids
        // copying the whole result.
        return std::move(c.s);
    }
    c.atributo();
    c.penalidadesIniciais();
    c.completaPerfil();
    c.penalidadesFinais();
    const QString ataque = c.sequencia();
    // The ranged touch row ends here: it has a to-hit line but no damage, so the damage cells keep
    // what they held. Only the charge multiplier is reported, without the critical.
    if (c.nome == QStringLiteral("Toque à Distância")) {
        c.s.toqueDistancia = QString::number(c.acerto);
        c.s.texto = ataque;
        c.s.multiplicadorDano = c.multiplicador;
        return std::move(c.s);
    }
    c.cel(ColAtq::AcertoTotal) = sinal(c.acerto);
    // The touch value adds back what power attack took from the to-hit, so the separate number is
    // free of that choice.
    if (c.nome == QLatin1String("Ataque Desarmado"))
        c.s.toque = QString::number(c.acerto + e.valorPoder);
    // dano also fills the damage cells and reads the profile, so it is called once, after the last
    // penalty, and its text is kept for use below.
    const QString dano = c.dano();
    QString t = ataque;
    if (!c.nomesAssociados.trimmed().isEmpty())
        t += CR + QStringLiteral("Talentos Relacionados: ") + c.nomesAssociados;
    t += CR + c.textoAcerto + CR + CR + dano;
    c.cel(ColAtq::Descricao) = t;
    QString palavraClasse = QStringLiteral("Arma");
    if (c.classe == QLatin1String("COM"))
        palavraClasse = QStringLiteral("Arma Comum");
    else if (c.classe == QLatin1String("DES"))
        palavraClasse = QStringLiteral("Ataque Natural");
    else if (c.classe == QStringLiteral("EXÓ"))
        palavraClasse = QStringLiteral("Arma Exótica");
    else if (c.classe == QLatin1String("SIM"))
        palavraClasse = QStringLiteral("Arma Simples");
    QString palavraBase;
    if (c.base == QLatin1String("AA"))
        palavraBase = QStringLiteral(" - Arremesso - ");
    else if (c.base == QLatin1String("AD"))
        palavraBase = QStringLiteral(" - Distância - ");
    else if (c.base == QLatin1String("CC"))
        palavraBase = QStringLiteral(" - Corpo a Corpo - ");
    else if (c.base == QLatin1String("TD"))
        palavraBase = QStringLiteral(" - Toque a Distância - ");
    else if (c.base == QLatin1String("TQ"))
        palavraBase = QStringLiteral(" - Toque - ");
    t += CR + QString(CR) + palavraClasse + palavraBase + c.tipoDano + CR + QStringLiteral("Tamanho: ") +
         c.tamanhoPalavra + QStringLiteral(" (") + c.categoria + QLatin1Char(')') + CR;
    bool ok = false;
    // The comma is replaced in a copy, so the text shows the range as it was written. A range that
    // is not a number, or is zero, gets no line.
    const double incremento = QString(c.distancia).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && incremento > 0)
        t += QStringLiteral("Incremento de Distância: ") + c.distancia + QLatin1Char('m');
    if (!c.descricaoHabilidades.isEmpty())
        t += CR + QStringLiteral("Habilidades da Arma: ") + CR + c.descricaoHabilidades;
    c.s.texto = t;
    return std::move(c.s);
}

}
