/*
 * Turns a creature's row and the choices made for it into sheet keys, hit points, experience,
 * ledger rows and pending choices. Monta collects the keys in a local writer, gets rules rows
 * through the functions of TFontePDM and rolls with the caller's die. Racial dice and class levels
 * share one record counter, and PVNivel picks the hit points of a class level from it. FonteRegras
 * builds the set of functions that query the rules database. A refusal comes back in erro before
 * any key is written.
 */
#include "FichaPDM.h"

#include "Consulta.h"
#include "IBancoRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "RegistrosFicha.h"
#include "Tags.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Blank, decimal or other non-integer text gives the fallback, while a valid zero or negative
// number is kept, so callers clamp where that matters.
int FichaPDMNumero(const QString &texto, int padrao)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// Accepts a decimal comma: "62,5" reads as 62.5. With a thousands point as well, "1.234,5" becomes
// "1.234.5", which does not parse, and the fallback is returned.
double FichaPDMReal(const QString &texto, double padrao)
{
    bool ok = false;
    const double n = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? n : padrao;
}

// Joins the digits found anywhere in the text, so "d8" gives "8". A text without digits gives an
// empty string, which callers treat as a missing die or id.
QString FichaPDMDigitos(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// Takes the first row alone and keys it by upper-cased column name, so lookups must use capitals.
// Without a row the hash stays empty, which is how Monta recognises a missing race or kit item.
TLinhaPDM FichaPDMLinha(Sql::Comando &q)
{
    TLinhaPDM r;
    if (q.step())
        for (int i = 0; i < q.colunas(); ++i)
            r.insert(q.nome(i).toUpper(), q.texto(i));
    return r;
}

} // namespace

namespace FichaPDM {

// Either template is enough to override the campaign's method. Method 5 makes PVNivel return the
// full die, but a level left to be typed later still gets nothing.
int Metodo(int metodo, const QString &idModelo1, const QString &idModelo2)
{
    for (const QString &id : {idModelo1, idModelo2})
        if (id.trimmed() == QStringLiteral("46") || id.trimmed() == QStringLiteral("56"))
            return 5;
    return metodo;
}

std::optional<int> PVNivel(int d, int contador, bool maximo, bool sortear, int metodo, const TDado &dado)
{
    // With no faces to roll the result is 0 and the caller's die is not called.
    const auto rolar = [&dado](int faces) { return faces > 0 ? dado(faces) : 0; };
    if (contador <= 1 || maximo)
        return d;
    // Tested after the full-die case, so the first record is filled even when the other levels are
    // to be typed later.
    if (!sortear)
        return std::nullopt;
    const auto meio = [d] { return int(std::nearbyint(d / 2.0)); }; // halves to even
    switch (metodo) {
    // Two separate rolls, the better one kept, so a scripted die must supply two values for the
    // level.
    case 1: return std::max(1 + rolar(d - 1), 1 + rolar(d - 1));
    case 2: return meio();
    case 3: {
        // For a d8 the half is 4, m is 3 and the result is 3 plus a roll of 5 faces; for a d10 it
        // is 4 plus a roll of 6.
        const int m = meio() - 1;
        return m + rolar(d - m);
    }
    case 4:
        switch (d) {
        case 4: return 3;
        case 6: return 4;
        case 8: return 6;
        // The d10 alternates by record number, 7 on odd and 8 on even, so two consecutive levels
        // give 15 before the modifier.
        case 10: return contador % 2 == 1 ? 7 : 8;
        case 12: return 9;
        default: return d / 2 + 1; // a die the table has no entry for: a little above half
        }
    case 5: return d;
    default: return 1 + rolar(d - 1);
    }
}

// Dice are drawn in a fixed order: age, height, then the hit points of the class levels. Moving
// one of these steps changes the character obtained from the same sequence of rolls.
TPDM Monta(const TEntradaPDM &e, const TFontePDM &fonte, const TDado &dado)
{
    TPDM p;
    TCriacao &c = p.criacao;
    TEscritorFicha f;
    const auto G = [&f](const char *secao, const QString &chave, const QString &valor) {
        f.G(QString::fromUtf8(secao), chave, valor);
    };
    const auto rolar = [&dado](int faces) { return faces > 0 ? dado(faces) : 0; };
    const auto M = [&e](const char *col) { return e.monstro.value(QString::fromUtf8(col)); };

    const TLinhaPDM raca = fonte.raca(M("ID"));
    if (raca.isEmpty()) {
        p.erro = QString::fromUtf8("Lamento, Não há dados para montar uma ficha usando ") + M("MONSTRO")
                 + QString::fromUtf8(" como Raça jogável");
        return p;
    }
    const auto R = [&raca](const char *col) { return raca.value(QString::fromUtf8(col)); };
    int niveis = 0;
    bool temClasse = false;
    for (const TLinhaCriacao &l : e.lista)
        if (l.tipo == QStringLiteral("Classe")) {
            temClasse = true;
            // A blank, zero or negative value counts as one level, so rows "3" and "" make 4. The
            // loop that writes the class records repeats this formula; if the two differ, the
            // totals stop matching the records.
            niveis += std::max(1, FichaPDMNumero(l.valor, 1));
        }
    if (!temClasse) {
        p.erro = QStringLiteral("Defina pelo menos uma Classe");
        return p;
    }

    // Identity.
    G("Grupo", QStringLiteral("Player"), e.usuario);
    G("Raça", QStringLiteral("ID_RAC"), R("ID"));
    G("Raça", QStringLiteral("Raça"), R("RACA"));
    G("Raça", QStringLiteral("ID_MON"), R("ID_MON"));
    G("Modelo", QStringLiteral("ID_MOD"), e.idModelo1);
    G("Modelo", QStringLiteral("ID_MOD2"), e.idModelo2);
    G("Persona", QStringLiteral("Nome"), e.nome);
    for (const char *k : {"Apelido", "Dominios", "CorCabeloC", "CorCabeloE", "TipoCabeloC", "TipoCabeloE",
                          "CorOlhosC", "CorOlhosE", "CorPeleC", "CorPeleE", "Divindade", "Organização",
                          "Organização2"})
        G("Persona", QString::fromUtf8(k), {});
    const int adulto = FichaPDMNumero(R("ADULTO"), 15), maduro = FichaPDMNumero(R("MADURO"), 60);
    // With the fallbacks 15 and 60 the age is 15 plus a roll of 45 faces. When MADURO is not above
    // ADULTO nothing is added.
    G("Persona", QStringLiteral("Idade"), QString::number(adulto + rolar(maduro - adulto)));
    // The catalogue holds heights in centimetres; the sheet shows metres.
    const int baixa = FichaPDMNumero(R("ALTURA"), 160), alta = FichaPDMNumero(R("ALTURAF"), 210);
    const int altura = baixa + rolar(alta - baixa);
    G("Persona", QStringLiteral("Altura"), Uteis::FormatDecimal(QString(), QStringLiteral("V"), altura / 100.0));
    const double pesof = FichaPDMReal(R("PESOF"), 140);
    // Weight follows height in proportion to the tallest: with PESOF 140 and ALTURAF 210, a height
    // of 180 gives 140 * 180 / 210 = 120. The test on alta avoids dividing by zero.
    G("Persona", QStringLiteral("Peso"), QString::number(alta > 0 ? std::lround(pesof * altura / alta) : 0L));
    const QString tam = fonte.tamanho(M("TAMANHO"));
    // The key holds the size's id less one, so id 5 is written as 4. A size not found leaves it
    // empty, where the subtraction would give -1.
    G("Persona", QStringLiteral("Tamanho"), tam.isEmpty() ? QString() : QString::number(tam.toInt() - 1));
    G("Persona", QStringLiteral("Sexo"), QStringLiteral("4"));
    G("Persona", QStringLiteral("Tendencia1"), QString::number(std::clamp(e.tendencia1, 0, 2)));
    G("Persona", QStringLiteral("Tendencia2"), QString::number(std::clamp(e.tendencia2, 0, 2)));
    c.idMonstro = M("ID");
    G("Persona", QStringLiteral("Link"), e.link);
    if (!e.token.isEmpty())
        G("Persona", QStringLiteral("Token"), e.token);

    // Level summary. The adjustment is the race's and the templates' alone, as quick
    // creation and the engine read it: the class levels counted in it took them off again.
    const int ajuste = FichaPDMNumero(M("AJUSTENIVEL"), 0) + FichaPDMNumero(e.ajusteModelo1, 0)
                       + FichaPDMNumero(e.ajusteModelo2, 0);
    const bool racial = !FichaPDMDigitos(R("ID_CLA")).isEmpty();
    const int dadosRaciais = racial ? std::max(0, FichaPDMNumero(M("QTD_DV"), 0)) : 0;
    // Racial dice count towards the NEP only when the source finds a racial class. With adjustment
    // 2, 3 class levels and 4 racial dice it is 9 with that class and 5 without.
    const int nep = ajuste + niveis + (fonte.classeRacial(M("MONSTRO"), R("ID_CLA")) ? dadosRaciais : 0);
    G("Niveis", QStringLiteral("Ajuste"), QString::number(ajuste));
    G("Niveis", QStringLiteral("Nível"), QString::number(niveis));
    G("Niveis", QStringLiteral("Simulado"), QString::number(niveis));
    G("Niveis", QStringLiteral("NEP"), QString::number(nep));
    // One point above the table's value for the NEP: 3000 gives 3001. A level without a row reads
    // as 0 in FonteRegras, which leaves 1.
    c.xp = int(std::lround(fonte.xppo(QStringLiteral("XP"), nep))) + 1;
    G("Niveis", QStringLiteral("XP"), QString::number(c.xp));

    TLinhaLivro po;
    po.idItem = QStringLiteral("1");
    po.item = QStringLiteral("Recursos Iniciais (Entrada)");
    po.origem = QStringLiteral("D");
    // Money goes by the class levels alone, unlike the experience, which goes by the NEP.
    po.valor = Uteis::MoneyText(fonte.xppo(QStringLiteral("PO"), niveis), 1);
    po.carga = QStringLiteral("S");
    po.flutua = QStringLiteral("N");
    po.soma = QStringLiteral("E");
    po.classificacao = QStringLiteral("Recurso");
    c.livro << po;

    // Cut or padded to six cells, so the joined text has the same five separators as the two empty
    // keys below.
    QStringList atributos = e.atributos.mid(0, 6);
    while (atributos.size() < 6)
        atributos << QString();
    G("Niveis", QStringLiteral("Atributos_Iniciais"), atributos.join(QLatin1Char('|')));
    G("Niveis", QStringLiteral("Atributos_Permantes"), QStringLiteral("|||||"));
    G("Niveis", QStringLiteral("Atributos_Perm_Niv"), QStringLiteral("|||||"));

    // Level records in one run: racial hit dice first, class levels after them. Every
    // level with hit points adds them with the Constitution modifier, at least 1.
    const int mod = Uteis::AbilityModifier(FichaPDMNumero(atributos.value(2), 10));
    int linhas = 0;
    // Advances linhas, which numbers both the key and the record. The record keeps the points
    // without the modifier while c.pv takes them with it: 2 points at -3 add 1. Without points the
    // cell stays blank and c.pv is unchanged.
    const auto linha = [&](const QString &id, int nvClasse, const QString &nome, std::optional<int> pv) {
        ++linhas;
        if (pv)
            c.pv += std::max(1, *pv + mod);
        G("Niveis", RegistroNivel::Chave(linhas),
          RegistroNivel::Texto({id, QString::number(linhas), QString::number(nvClasse), nome,
                                pv ? QString::number(*pv) : QString()}));
    };
    if (racial) {
        const QString dv = FichaPDMDigitos(M("DV"));
        const int d = dv.isEmpty() ? 8 : dv.toInt();
        const int meio = int(std::nearbyint(d / 2.0));
        // Nothing is rolled here: the first die is full and the rest alternate around the half.
        // Three d8 give 8, 4 and 5, and with a modifier of +2 they add 10 + 6 + 7 = 23.
        for (int k = 1; k <= dadosRaciais; ++k)
            linha(R("ID_CLA"), k, R("RACA"), k == 1 || e.pvMaximo ? d : meio + (k % 2));
    }
    const int metodo = Metodo(e.metodoPV, e.idModelo1, e.idModelo2);
    QString idsClasses;
    for (const TLinhaCriacao &l : e.lista) {
        if (l.tipo != QStringLiteral("Classe"))
            continue;
        const TLinhaPDM cl = fonte.classe(l.nome);
        const QString id = cl.value(QStringLiteral("ID"));
        if (!id.isEmpty())
            idsClasses = Uteis::ListInsertSorted(id, idsClasses);
        const QString dv = FichaPDMDigitos(cl.value(QStringLiteral("DV")));
        const int d = dv.isEmpty() ? 8 : dv.toInt();
        for (int n = 0; n < std::max(1, FichaPDMNumero(l.valor, 1)); ++n) {
            // Numbering continues across list rows of the same class: a row of 2 and a later row
            // of 1 give levels 1, 2 and 3.
            auto it = std::find_if(p.classes.begin(), p.classes.end(), [&id](const auto &x) { return x.first == id; });
            int nv = 1;
            if (it == p.classes.end())
                p.classes.append({id, 1});
            else
                nv = ++it->second;
            // linhas + 1 is the number of the record about to be written, as linha increments it
            // only once called. After racial records, a class's first level therefore gets no
            // automatic full die.
            linha(id, nv, cl.value(QStringLiteral("CLASSE")),
                  PVNivel(d, linhas + 1, e.pvMaximo, e.sortearPV, metodo, dado));
        }
    }

    // Skills: one record per skill of the catalogue, also without ranks.
    const QSet<QString> deClasse = fonte.periciasDeClasse(idsClasses.split(QLatin1Char(','), Qt::SkipEmptyParts));
    int k = 0;
    // Held apart until k is known, so that NumPRC goes before the records in f.chaves.
    QList<TChaveFicha> pericias;
    for (const auto &[id, nome] : fonte.pericias()) {
        int grad = 0;
        // There is no break, so when a skill is listed twice the last row's ranks replace the
        // earlier ones; they are not summed.
        for (const TLinhaCriacao &l : e.lista)
            if (l.tipo == QString::fromUtf8("Perícia") && l.nome == nome)
                grad = std::max(0, FichaPDMNumero(l.valor, 0));
        const QString flag = deClasse.contains(id) ? QStringLiteral("S") : QStringLiteral("N");
        // The first pair holds up to 4 ranks and each further rank gets its own pair. With 6 ranks
        // the pairs carry 4, 1 and 1, cel has 10 cells, and (10 - 4) / 2 = 3 is passed to Texto.
        QStringList cel{id, nome, QString(), QString::number(grad), flag, QString::number(std::min(grad, 4))};
        for (int r = 5; r <= grad; ++r)
            cel << flag << QStringLiteral("1");
        pericias.append({QString::fromUtf8("Perícias"), RegistroPericia::Chave(++k),
                         RegistroPericia::Texto(cel, int(cel.size() - 4) / 2) + QLatin1Char('|')});
    }
    G("Perícias", QStringLiteral("NumPRC"), QString::number(k + 1));
    f.chaves.append(pericias);

    // Slots and the unarmed attack, then what the list carries.
    CriacaoRapida::SemEquipamento(f);
    for (const TLinhaCriacao &l : e.lista) {
        if (l.tipo == QStringLiteral("Talento")) {
            c.pendentes.append({l.nome, l.valor, QString()});
            continue;
        }
        // Class and skill rows pass through here too; the ledger grows only when Equipa returns a
        // row.
        if (const auto r = CriacaoRapida::Equipa(f, l.tipo, l.valor, fonte.item(l.nome)))
            c.livro << *r;
    }

    // The starting kit of the first class that has one; its weapons, armour and shields
    // are left out, the list names those.
    if (e.kit) {
        for (const TLinhaCriacao &l : e.lista) {
            if (l.tipo != QStringLiteral("Classe"))
                continue;
            const QString inicial = fonte.classe(l.nome).value(QStringLiteral("INICIAL"));
            if (inicial.trimmed().isEmpty())
                continue;
            // "12[3]" is three of item 12, while "12" and "12[0]" both give one. Pieces of another
            // shape are skipped.
            static const QRegularExpression entrada(QStringLiteral("^\\s*(\\d+)\\s*(?:\\[\\s*(\\d+)\\s*\\])?\\s*$"));
            for (const QString &pedaco : Uteis::GetTag(inicial, QStringLiteral("ITM")).split(QLatin1Char(','))) {
                const auto m = entrada.match(pedaco);
                if (!m.hasMatch())
                    continue;
                const int qtde = m.captured(2).isEmpty() ? 1 : std::max(1, m.captured(2).toInt());
                const TLinhaPDM it = fonte.itemPorId(m.captured(1));
                const QString cl = it.value(QStringLiteral("CLASSIFICACAO"));
                if (it.isEmpty() || cl == QStringLiteral("Arma") || cl.contains(QStringLiteral("Armadura"))
                    || cl == QStringLiteral("Escudo"))
                    continue;
                c.livro << CriacaoRapida::LinhaKit(it, qtde);
            }
            // Stops at the first class with a non-blank INICIAL, even when none of its items was
            // accepted.
            break;
        }
    }

    // One pending increase for every four class levels, racial dice not counted. With 9 levels t
    // runs 9, 5, 1 and entries are made for levels 4 and 8.
    for (int t = niveis, nv = 4; t > 3; t -= 4, nv += 4)
        c.pendentes.append({QStringLiteral("Atributo"), e.maximizar, QString::number(nv)});

    c.ficha = f.chaves;
    return p;
}

// The functions outlive this call, so they capture uma by value; a reference would dangle.
// Regras::Banco() is asked when a function runs, not here.
TFontePDM FonteRegras()
{
    TFontePDM s;
    const auto uma = [](const QString &sql, const QString &valor, bool id) {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        if (id)
            q.bindId(1, valor);
        else
            q.bind(1, valor);
        return FichaPDMLinha(q);
    };
    s.raca = [uma](const QString &idMonstro) {
        return uma(QStringLiteral("SELECT ID, RACA, ID_MON, ID_CLA, ADULTO, MADURO, ALTURA, ALTURAF, PESOF FROM raca "
                                  "WHERE ID_MON = ? LIMIT 1"),
                   FichaPDMDigitos(idMonstro).isEmpty() ? QStringLiteral("0") : FichaPDMDigitos(idMonstro), true);
    };
    s.classe = [uma](const QString &nome) {
        return uma(QStringLiteral("SELECT ID, CLASSE, DV, INICIAL FROM classe WHERE CLASSE = ? LIMIT 1"), nome, false);
    };
    // Without digits the id becomes 0, and as the query demands ID > 0 the match is then by name
    // alone.
    s.classeRacial = [](const QString &monstro, const QString &idCla) {
        Sql::Comando q = Regras::Banco().Prepara(QString::fromUtf8(
            "SELECT ID FROM classe WHERE TIPO = 'Raça' AND ID > 0 AND (CLASSE = ? OR ID = ?) LIMIT 1"));
        q.bind(1, monstro);
        q.bindId(2, FichaPDMDigitos(idCla).isEmpty() ? QStringLiteral("0") : FichaPDMDigitos(idCla));
        return q.step();
    };
    // A column name cannot be a bound value, hence two fixed statements; a name other than "PO"
    // reads XP.
    s.xppo = [](const QString &coluna, int nivel) {
        Sql::Comando q = Regras::Banco().Prepara(
            coluna == QStringLiteral("PO") ? QStringLiteral("SELECT PO FROM xppo WHERE NIVEL = ? LIMIT 1")
                                           : QStringLiteral("SELECT XP FROM xppo WHERE NIVEL = ? LIMIT 1"));
        q.bind(1, nivel);
        return q.step() ? q.real(0) : 0.0;
    };
    s.tamanho = [uma](const QString &atual) {
        return uma(QStringLiteral("SELECT ID FROM tamanho WHERE ATUAL = ? LIMIT 1"), atual, false)
            .value(QStringLiteral("ID"));
    };
    // The BUSCA order decides the numbering of the skill records in Monta.
    s.pericias = [] {
        QList<QPair<QString, QString>> r;
        Sql::Comando q =
            Regras::Banco().Prepara(QStringLiteral("SELECT ID, PERICIA FROM pericias WHERE ID > 0 ORDER BY BUSCA"));
        while (q.step())
            r.append({q.texto(0), q.texto(1)});
        return r;
    };
    // The union over the classes: a skill counts as a class skill when one of them has it.
    s.periciasDeClasse = [](const QStringList &ids) {
        QSet<QString> r;
        for (const QString &id : ids) {
            Sql::Comando q = Regras::Banco().Prepara(
                QStringLiteral("SELECT ID_PRC FROM classe_prc WHERE ID_CLA = ? AND DE_CLASSE = 1"));
            q.bindId(1, id);
            while (q.step())
                r.insert(q.texto(0));
        }
        return r;
    };
    s.item = [uma](const QString &nome) {
        return uma(QStringLiteral("SELECT ID, ITEM, BENEFICIOS, VALOR, CATEGORIA, CLASSIFICACAO, ESPACO, CONSUMO, "
                                  "CARGAS, QUEBRA, PV FROM item WHERE ITEM = ? LIMIT 1"),
                   nome, false);
    };
    s.itemPorId = [uma](const QString &id) {
        return uma(QStringLiteral("SELECT ID, VALOR, ITEM, CARGAS, BENEFICIOS, CONSUMO, CLASSIFICACAO FROM item "
                                  "WHERE ID = ? LIMIT 1"),
                   id, true);
    };
    return s;
}

}
