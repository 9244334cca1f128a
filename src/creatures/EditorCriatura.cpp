/*
 * Holds the creature editor's model: choice lists and text fields found by control name, four
 * grids, and the picture page. LeituraDoBanco supplies the reading functions; CarregaListas fills
 * the lists from the rules and TShowTimer the two lists of creatures to start from. A choice there
 * runs Escolhe, Carrega, Le and Reabrir, so a creature is read whole before any field changes.
 * Most writes go through Define, which calls the Derivados hook for changed values; code that must
 * not trigger it writes to listas or textos directly. The lists must be filled before a creature
 * is loaded, because its names are chosen from them.
 */
#include "EditorCriatura.h"

#include "Consulta.h"
#include "FrmModulo.h"
#include "IBancoRegras.h"
#include "Listas.h"
#include "Pagina.h"
#include "Tags.h"

#include <QRegularExpression>
#include <stdexcept>

namespace EditorCriatura {

namespace {

// The literals are decoded as UTF-8 so that accented entries compare equal to texts from the
// database.
QStringList fixaEditor(std::initializer_list<const char *> itens)
{
    QStringList l;
    for (const char *i : itens)
        l << QString::fromUtf8(i);
    return l;
}

// These names serve both as the SELECT list and as the keys of the record. The adjacent literals
// join into one text, so each piece but the last must end with a comma, or two names would run
// together.
const char *const kColunasMonstroEditor =
    "TIPO,SUBTIPO,QTD_DV,DV,TAMANHO,PROG_CLAS,ID_CLA,NIV_CLA,PROG1_DE,PROG1_A,PROG2_DE,PROG2_A,ESPACO,ALCANCE,RACIAL,"
    "DESL_TERRA,DESL_NADO,DESL_ESCALA,DESL_ESCAVA,DESL_VOO,TIPO_VOO,BIPEDE,FORTITUDE,REFLEXOS,VONTADE,FOR_MOD,FORCA,"
    "DES_MOD,DESTREZA,CON_MOD,CONSTITUICAO,INT_MOD,INTELIGENCIA,SAB_MOD,SABEDORIA,CAR_MOD,CARISMA,CA_MATURAL,CA_OUT,"
    "CA_DEFLEXAO,RD,RD_TIPO,RM,AJUSTENIVEL,ID_PLN,ORGANIZACAO,AMBIENTE,CLIMA,MOEDAS,BENS,ITENS,TESOUROS,TENDENCIAF,"
    "TENDENCIA1,TENDENCIA2,ID,IDENTIFICAR,DESCRICAO,ND,MONSTRO";

// Splits without trimming, so a space after a comma would become part of the key and later lookups
// by name would miss it.
QStringList colunasEditor(const char *lista) { return QString::fromLatin1(lista).split(QLatin1Char(',')); }

// A number as the lists show it: a stored 1.5 chooses "1,5", 9.0 chooses "9".
QString decimalEditor(const QString &t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    // A text that is not a plain number comes back unchanged, so an empty column stays empty and
    // "1,5" stays as written.
    if (!ok)
        return t;
    QString s = QString::number(v, 'g', 10);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// A stored whole number ("12", "12.0") as the lists and edits show it.
QString inteiroEditor(const QString &t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    // "12.0" becomes "12", while "12.5", an empty text and entries such as the "+" of CmbPES pass
    // through untouched.
    if (ok && v == double(qint64(v)))
        return QString::number(qint64(v));
    return t;
}

// A strength multiplier as its list writes it: a stored 1.0 is "1", 1.5 stays "1.5".
QString multiplicadorEditor(const QString &t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    // Keeps the decimal point, unlike decimalEditor, because CmbXFOR and CmbEspFOR spell their
    // entries "0.5" and "1.5". An empty text stays empty; for attacks Reabrir turns that into "0".
    return ok ? QString::number(v) : t.trimmed();
}

const char *const kTituloImagemEditor =
    "Busque uma imagem jpg na Web com um avatar do seu personagem, Cole seu link acima!";

}

QString TGradeEditor::Celula(int linha, int coluna) const
{
    // A position outside the grid, or past the end of a short row, reads as empty, so callers can
    // ask for a cell without checking first.
    if (linha < 0 || linha >= linhas.size() || coluna < 0 || coluna >= linhas[linha].size())
        return QString();
    return linhas[linha][coluna];
}

// Writing one row past the end grows the grid, which is how the add buttons append: they take
// Linhas() as the target and the first cell written creates the row. Columns without a title are
// ignored.
void TGradeEditor::DefineCelula(int linha, int coluna, const QString &texto)
{
    if (linha < 0 || coluna < 0 || coluna >= titulos.size())
        return;
    if (linha >= linhas.size())
        DefineLinhas(linha + 1);
    // The column was checked against the titles, not against this row, so rows appended straight
    // to linhas must carry one cell for each title.
    linhas[linha][coluna] = texto;
}

int TGradeEditor::LinhaCom(int coluna, const QString &texto) const
{
    // Starts at 1 to pass over the title row; the comparison is exact, and -1 means no such row.
    for (int l = 1; l < linhas.size(); ++l)
        if (Celula(l, coluna) == texto)
            return l;
    return -1;
}

void TGradeEditor::Reinicia()
{
    // Row 0 is a copy of the titles, so these must be set before the first call, as the
    // constructor does.
    linhas = {titulos};
    selecionada = -1;
}

void TGradeEditor::DefineLinhas(int n)
{
    // The title row survives any count, including zero or a negative one.
    n = std::max(n, 1);
    if (linhas.isEmpty())
        linhas.append(titulos);
    // New rows get one empty cell per title, which lets DefineCelula index them directly.
    while (linhas.size() < n) {
        QStringList vazia;
        for (int i = 0; i < titulos.size(); ++i)
            vazia << QString();
        linhas.append(vazia);
    }
    linhas.resize(n);
    // A selection pointing at a row that was cut off is dropped.
    if (selecionada >= n)
        selecionada = -1;
}

// Each entry gives the mode column, the score column and the edit field of one ability. Loading,
// template merging and the challenge estimate all walk this table, so the three names of an entry
// must belong together.
const TAtributoEditor kAtributosEditor[6] = {{"FOR_MOD", "FORCA", "EdtFORCA"},
                                             {"DES_MOD", "DESTREZA", "EdtDESTREZA"},
                                             {"CON_MOD", "CONSTITUICAO", "EdtCONSTITUICAO"},
                                             {"INT_MOD", "INTELIGENCIA", "EdtINTELIGENCIA"},
                                             {"SAB_MOD", "SABEDORIA", "EdtSABEDORIA"},
                                             {"CAR_MOD", "CARISMA", "EdtCARISMA"}};

// The order from smallest to largest carries meaning: the position is used to find the next size,
// the row of the space and reach table, and the size part of the challenge estimate.
const QStringList &Tamanhos()
{
    static const QStringList t = fixaEditor({"Minúsculo", "Diminuto", "Miúdo", "Pequeno", "Médio", "Grande", "Enorme",
                                             "Imenso", "Colossal", "Colossal+"});
    return t;
}

// Both ends are included, so 1 to 20 gives twenty entries; an end below the start gives an empty
// list.
QStringList Numeros(qint64 de, qint64 ate)
{
    QStringList l;
    for (qint64 i = de; i <= ate; ++i)
        l << QString::number(i);
    return l;
}

// Yields a value only for a positive whole number: "12" and "12.0" give 12, while "0", "-3",
// "12.5" and the "#" placed in grids give nothing. Callers can therefore use the result as a row
// id without further tests.
std::optional<qint64> IdInteiro(const QString &texto)
{
    bool ok = false;
    const QString t = texto.trimmed();
    const qint64 n = t.toLongLong(&ok);
    if (ok && n > 0)
        return n;
    // The catalogue keeps some ids as reals ("12.0").
    const double d = t.toDouble(&ok);
    // 9e15 lies just below 2 to the 53rd power, up to which a double represents every whole number
    // exactly.
    if (ok && d > 0 && d == double(qint64(d)) && d < 9e15)
        return qint64(d);
    return std::nullopt;
}

// Accepts http and https addresses that name a host. A bare file name has no scheme and a "file:"
// address has the wrong one, so both are refused.
bool ImagemWeb(const QString &link)
{
    const QUrl u(link.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
           !u.host().isEmpty();
}

// One object for the whole program, created on first use. Derivado looks the hook up at each call,
// so a hook set later also serves editors that already exist.
TVizinhosEditorCriatura &VizinhosEditorCriatura()
{
    static TVizinhosEditorCriatura v;
    return v;
}

// Builds the set of reading functions the editor works with. The editor tests each one before
// calling it, so a set with some of them empty still works, with fewer lists and names filled. The
// exception is linhas: without it Le throws and Carrega reports that the creature could not be
// read.
TLeituraEditor LeituraDoBanco()
{
    TLeituraEditor l;
    // Reads the rows of a table that belong to one id, from the local database or from the server
    // depending on the bank's name. Both routes return records keyed by the requested column
    // names, so Le need not know which was used. Table, column and key names are joined into the
    // query text and must therefore be the program's own constants.
    l.linhas = [](const QString &banco, const QString &tabela, const QStringList &colunas, const QString &chave,
                  qint64 id) {
        QList<TRegistroCriatura> r;
        if (Uteis::EhLocal(banco)) {
            Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ") + colunas.join(QLatin1Char(',')) +
                                                     QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                                                     chave + QStringLiteral(" = ? ORDER BY ID"));
            q.bind(1, id);
            while (q.step()) {
                TRegistroCriatura linha;
                // Result columns are numbered from 0 in the order requested, which is what ties
                // position c to its name. A null becomes an empty text.
                for (int c = 0; c < q.colunas(); ++c)
                    linha.insert(colunas.value(c), q.nulo(c) ? QString() : q.texto(c));
                r << linha;
            }
            return r;
        }
        // On the server: the id goes in as the whole number it is.
        const int falhas = Uteis::Modulo()->Falhas();
        const QString texto =
            Uteis::SelectRows(banco, tabela, colunas.join(QLatin1Char(',')),
                              chave + QStringLiteral(" = ") + QString::number(id) + QStringLiteral(" order by ID"),
                              QString());
        // An empty answer could mean no rows or a failed request. The failure counter, noted
        // before the call, tells them apart, and the exception lets Carrega keep the form instead
        // of showing a creature with parts missing.
        if (Uteis::Modulo()->Falhas() != falhas)
            throw std::runtime_error("reading " + tabela.toStdString() + " failed");
        Uteis::RecordReader rr(texto);
        while (rr.next()) {
            TRegistroCriatura linha;
            for (const QString &c : colunas)
                linha.insert(c, rr.value(c));
            r << linha;
        }
        return r;
    };
    // Returns the first row matching all the given column and value pairs. Two pairs on AQ and
    // NOME become "AQ = ? AND NOME = ?". At least one pair is needed, since the WHERE is written
    // regardless. When several rows match, the lowest ID wins.
    l.regra = [](const QString &tabela, const QStringList &colunas, const QList<QPair<QString, QString>> &onde) {
        QStringList condicoes;
        for (const auto &p : onde)
            condicoes << p.first + QStringLiteral(" = ?");
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ") + colunas.join(QLatin1Char(',')) +
                                                 QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                                                 condicoes.join(QStringLiteral(" AND ")) +
                                                 QStringLiteral(" ORDER BY ID LIMIT 1"));
        // Parameters are numbered from 1, unlike the result columns, and are bound in the order
        // the conditions were written.
        int i = 1;
        for (const auto &p : onde)
            q.bind(i++, p.second);
        TRegistroCriatura r;
        if (q.step())
            for (int c = 0; c < q.colunas(); ++c)
                r.insert(colunas.value(c), q.nulo(c) ? QString() : q.texto(c));
        // No match gives an empty record, whose columns all read as empty texts.
        return r;
    };
    // A missing row and a null name both come back as an empty text.
    l.nome = [](const QString &tabela, const QString &coluna, qint64 id) {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") +
                                                 tabela + QStringLiteral(" WHERE ID = ?"));
        q.bind(1, id);
        return q.step() && !q.nulo(0) ? q.texto(0) : QString();
    };
    l.nomes = [](const QString &tabela, const QString &coluna, const QString &filtro) {
        // The filters are the program's own texts, never the user's.
        static const QHash<QString, QString> filtros = {
            {QStringLiteral("ataques"),
             QStringLiteral(" AND (CLASSIFICACAO IN ('Arma','Ataque Natural') OR (DANO IS NOT NULL AND DANO <> ''))")},
            {QStringLiteral("ca"), QStringLiteral(" AND (CLASSIFICACAO LIKE 'Armadura%' OR CLASSIFICACAO = 'Escudo'"
                                                  " OR ITEM LIKE 'Anel de Prote%' OR ITEM LIKE 'Bra%adeiras%')")},
        };
        // Gathers the distinct, filled values of a column in the database's order. The filter
        // argument is a key into the table above, and a key not found there adds no condition.
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT DISTINCT ") + coluna + QStringLiteral(" FROM ") +
                                                 tabela + QStringLiteral(" WHERE ") + coluna +
                                                 QStringLiteral(" IS NOT NULL AND ") + coluna + QStringLiteral(" <> ''") +
                                                 filtros.value(filtro) + QStringLiteral(" ORDER BY ") + coluna);
        QStringList r;
        while (q.step())
            r << q.texto(0);
        return r;
    };
    l.imagem = [](qint64 id) {
        return Uteis::LookupName(QStringLiteral("imagens"), QStringLiteral("monstro"), QStringLiteral("IMAGEM"),
                                 QString::number(id));
    };
    // Lists the rule creatures by name. Position matters as well as content: the form refers to a
    // creature by its index in this result.
    l.catalogo = [] {
        QList<TEscolhaCriatura> r;
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ID, MONSTRO FROM monstro WHERE ID > 0 ORDER BY MONSTRO"));
        while (q.step())
            r.append({q.inteiro(0), q.texto(1)});
        return r;
    };
    l.comuns = [](qint64 usuario) {
        QList<TEscolhaCriatura> r;
        // A user number of zero or less has no shared creatures to look for, so the server is not
        // asked.
        if (usuario <= 0)
            return r;
        Uteis::RecordReader rr(Uteis::SelectRows(
            QStringLiteral("comum"), QStringLiteral("monstro"), QStringLiteral("ID, MONSTRO"),
            QStringLiteral("ID_FON = 99 and PAGINA = '") + QString::number(usuario) + QStringLiteral("' order by MONSTRO"),
            QString()));
        // A row whose ID is not a positive whole number is left out, because reopening the
        // creature needs that id.
        while (rr.next())
            if (const auto id = IdInteiro(rr.value(u"ID")))
                r.append({*id, rr.value(u"MONSTRO")});
        return r;
    };
    return l;
}

// Titles are set before ReiniciaGrades, which copies them into row 0. Columns are addressed by
// number in the click and add methods, so inserting a title in the middle shifts the cells they
// read and write; in GridAtaques the two "QTD" columns, 2 and 6, can be told apart only that way.
TEditor::TEditor(TLeituraEditor leitura) : m_leitura(std::move(leitura))
{
    ListasFixas();
    // TAM_ARM and FOR_ARCO, hidden: the size the row's weapon was made for and a composite
    // bow's Strength rating, kept through a save.
    GridAtaques.titulos = fixaEditor(
        {"ID_ATQ", "ID_ITEM", "QTD", "ATAQUE", "EXTRA", "BASE", "QTD", "DADO", "FOR", "MAG", "TAM_ARM", "FOR_ARCO"});
    GridAtaques.ocultas = {0, 1, 10, 11};
    GridTAL.titulos = fixaEditor({"Mon_ID_TAL", "ID_TAL", "TALENTO", "TIPO"});
    GridTAL.ocultas = {0, 1};
    GridESP.titulos = fixaEditor(
        {"ID_ESP", "AQ", "ESPECIAL", "COMPLEMENTO", "TESTE", "HAB_CD", "EFEITO", "QTD", "DADO", "FOR", "TIPO"});
    GridESP.ocultas = {0};
    GridPRC.titulos = fixaEditor({"ID", "ID_PRC", "PERÍCIA", "GRAD", "BÔNUS", "EXTRA", "MOD"});
    GridPRC.ocultas = {0, 1, 6};
    ReiniciaGrades();
}

// Sets up the lists whose entries are fixed, and leaves empty those that CarregaListas fills from
// the rules. The spelling of the entries is part of the logic, since stored values and literals
// elsewhere in the program are matched against them.
void TEditor::ListasFixas()
{
    auto fixa = [&](const char *nome, QStringList itens, const char *padrao = nullptr) {
        TEscolhaCampo c;
        c.itens = std::move(itens);
        if (padrao)
            c.Escolhe(QString::fromUtf8(padrao));
        listas.insert(QString::fromUtf8(nome), c);
    };
    fixa("CmbTIPO", fixaEditor({"Aberração", "Animal", "Besta Mágica", "Constructo", "Dragão", "Elemental", "Extra-Planar",
                                "Fada", "Gigante", "Humanoide", "Humanoide Monstruoso", "Inseto", "Limo", "Morto-Vivo",
                                "Planta"}));
    fixa("CmbSUBTIPO",
         fixaEditor({"Abishai",  "Abominação", "Água",     "Anjo",        "Aquático",  "Ar",        "Arconte",
                     "Avançado", "Baatezu",    "Bem",      "Caótico",     "Celestial", "Dragoniano", "Efêmero",
                     "Eladrin",  "Energon",    "Enxame",   "Espírito",    "Fogo",      "Frio",      "Gaki",
                     "Gênio",    "Goblinóide", "Guardinal", "Incorpóreo", "Inevitável", "Leal",     "Mal",
                     "Medonho",  "Metamorfo",  "Naga de Shinomen", "Nat.", "Nativo",   "Oni",       "Paraelementais",
                     "Planar",   "Réptil",     "Tanar’ri", "Terra",       "Tocado Pelos Planos", "Yugolote"}));
    fixa("CmbDV", fixaEditor({"d4", "d6", "d8", "d10", "d12"}), "d8");
    // Shares Tamanhos() itself, so the index chosen here is also the rank used by the challenge
    // estimate.
    fixa("CmbTAMANHO", Tamanhos(), "Médio");
    fixa("CmbDESL_TERRA", fixaEditor({"0", "1,5", "3", "4,5", "6", "7,5", "9", "10,5", "12", "15", "18", "21", "24",
                                      "27", "30", "33", "36", "39", "42", "45"}));
    fixa("CmbDESL_NADO", fixaEditor({"3", "4,5", "6", "7,5", "9", "10,5", "12", "15", "18", "21", "24", "27", "30", "33",
                                     "36"}));
    fixa("CmbDESL_ESCALA", fixaEditor({"1,5", "3", "4,5", "6", "7,5", "9", "10,5", "12"}));
    fixa("CmbDESL_ESCAVA", fixaEditor({"1,5", "3", "4,5", "6", "7,5", "9", "10,5", "12", "15", "18", "21", "24", "27",
                                       "30", "33", "36"}));
    fixa("CmbDESL_VOO", fixaEditor({"4,5", "6", "9", "12", "15", "18", "21", "24", "27", "30", "33", "36", "45", "48",
                                    "54", "60", "72", "75", "90", "105"}));
    fixa("CmbTIPO_VOO", fixaEditor({"Desajeitado", "Ruim", "Médio", "Bom", "Perfeito"}), "Médio");
    // Every space EspacoAlcance can return has to appear here, and every reach in CmbALCANCE
    // below, or choosing a size would find no entry for it.
    fixa("CmbESPACO", fixaEditor({"0,1", "0,3", "0,75", "1,5", "3", "4,5", "6", "9", "10,5", "12", "24", "30", "36",
                                  "45", "72"}),
         "1,5");
    fixa("CmbALCANCE", fixaEditor({"0", "0,5", "0,75", "1,5", "3", "4,5", "6", "7,5", "9"}), "1,5");
    // The blank entry makes "no race" a choice of its own; CarregaListas starts the refilled list
    // with it again.
    fixa("CmbRACIAL", {QString()});
    // Until hit dice are given (DerivadosCriatura), the ends offer enough numbers for every
    // catalogue creature.
    fixa("CmbPROG1_A", Numeros(1, 150));
    fixa("CmbPROG2_A", Numeros(1, 150));
    for (const char *s : {"CmbFORTITUDE", "CmbREFLEXOS", "CmbVONTADE"})
        fixa(s, fixaEditor({"Bom", "Ruim"}));
    fixa("CmbItem", {});
    // GridESPCellClick chooses this entry by the same spelling, "Quaidade", so the two texts must
    // change together.
    fixa("CmbAQ", fixaEditor({"Ataque", "Quaidade"}), "Quaidade");
    fixa("CmbESP", {});
    fixa("CmbPLANO", {});
    fixa("CmbORGANIZACAO",
         fixaEditor({"Aglomerado", "Bando", "Cáfila", "Canteiro", "Cardume", "Casal", "Casal", "Clã", "Colmeia",
                     "Colônia", "Colônia", "Combinação", "Companhia", "Convenção", "Cordão", "Cordel", "Covil",
                     "Domesticado", "Dupla", "Enxame", "Equipe", "Esquadrão", "Esquadrão", "Facção", "Falange",
                     "Família", "Formigueiro", "Gangue", "Grei", "Grupo", "Horda", "Hospício", "Hoste", "Infestação",
                     "Irmandade", "Legião", "Manada", "Matilha", "Nicho", "Ninhada", "Ninho", "Nuvem", "Onda", "Ordem",
                     "Par", "Parlamento", "Patrulha", "Plateia", "Pólipo", "Praga", "Qualquer", "Rebanho", "Revoada",
                     "Seita", "Solitário", "Time", "Tribo", "Tropa", "Trupe", "Turba"}));
    fixa("CmbTENDENCIAF", fixaEditor({"Frequentemente", "Geralmente", "Sempre"}));
    fixa("CmbTENDENCIA1", fixaEditor({"Caótico", "Leal", "Neutro", "Qualquer"}));
    fixa("CmbTENDENCIA2", fixaEditor({"Bom", "Mau", "Neutro", "Qualquer"}));
    for (const char *s : {"CmbMOEDAS", "CmbBENS", "CmbITENS"})
        fixa(s, fixaEditor({"Dobro", "Metade", "Nenhum", "Padrão", "Triplo"}));
    fixa("CmbAMBIENTE",
         fixaEditor({"Aéreo", "Aquático", "Colinas", "Colinas ou Montanhas", "Colinas, Montanhas e Planícies", "Desertos",
                     "Desertos, Montanhas ou Subterrâneo", "Florestas", "Florestas ou Montanhas",
                     "Florestas ou Planícies", "Florestas ou Subterrâneo", "Florestas, Colinas ou Montanhas",
                     "Florestas, Colinas, Montanhas ou Planícies", "Florestas, Colinas, Montanhas ou Subterrâneo",
                     "Florestas, Colinas, Montanhas, Planícies ou Subterrâneo", "Florestas, Pântanos ou Subterrâneo",
                     "Lacedon Aquatico", "Montanhas", "Montanhas ou Subterrâneo", "Pântanos", "Pântanos ou Aquático",
                     "Pântanos ou Subterrâneo", "Planícies", "Qualquer", "Subterrâneo", "Terras Sombrias", "Terrestre",
                     "Terrestre ou Aquático", "Terrestre ou Subterrâneo", "Terrestre, Aquático ou Subterrâneo",
                     "Urbano"}));
    fixa("CmbCLIMA", fixaEditor({"Frio", "Qualquer", "Quente", "Temperado", "Temperado ou Frio", "Temperado ou Quente"}));
    fixa("CmbTalento", {});
    fixa("CmbATAQUE", {});
    fixa("CmbDADO", fixaEditor({"0", "1", "d2", "d3", "d4", "d6", "d8", "d10", "d12"}));
    // Multipliers are written with a point, while the metre lists above use a comma; this is why
    // loading uses a separate conversion for each.
    fixa("CmbXFOR", fixaEditor({"0", "0.5", "1", "1.5", "2"}));
    fixa("CmbBase", fixaEditor({"Primário", "Secundário", "Base de Ataque"}));
    fixa("CmbMODELO", {});
    // The blank first entry stands for "no test" as an explicit choice, distinct from the index -1
    // that LimpaGrupoEspecial sets.
    fixa("CmbTESTE", fixaEditor({"", "FOR", "REF", "VON"}));
    fixa("CmbHAB_CD", fixaEditor({"", "CAR", "CON", "DES", "FOR", "INT", "SAB"}));
    fixa("CmbEFEITO", fixaEditor({"", "Anula", "Desacredita", "Reduz"}));
    fixa("CmbEspDD", fixaEditor({"0", "1", "d2", "d3", "d4", "d6", "d8", "d10", "d12"}));
    fixa("CmbEspFOR", fixaEditor({"0", "0.5", "1", "1.5", "2"}));
    fixa("CmbPERICIA", {});
    fixa("CmbTIPO_FAMILIAR", fixaEditor({"Não", "Aprimorado", "Comum", "Guardião"}), "Não");
    fixa("CmbTIPO_MONT", fixaEditor({"Não", "Comum", "ComEsp", "Especial", "Exótica"}), "Não");
    fixa("CmbPES", fixaEditor({"0", "2", "4", "6", "8", "+"}));
    fixa("CmbRaça", fixaEditor({"Não", "Sim"}), "Não");
    fixa("CmbClasse", fixaEditor({"Bárbaro", "Bardo", "Clérigo", "Druida", "Feiticeiro", "Guerreiro", "Ladino", "Mago",
                                  "Monge", "Paladino", "Ranger", "Sábio da Espada", "Shugenja", "Wu Jen", "Xamã"}));
    fixa("CmbIdioma", fixaEditor({"Comum"}), "Comum");
    fixa("CmbCla", {QString()});
    fixa("CmbNiv", Numeros(1, 20));
    // The labels start in agreement with the default size "Médio" and the size after it.
    textos.insert(QStringLiteral("LbProg1"), QStringLiteral("Médio"));
    textos.insert(QStringLiteral("LbProg2"), QStringLiteral("Grande"));
}

// Refills the lists that come from the rules database. It has to run before a creature is loaded:
// Reabrir chooses weapons, planes, classes and languages by name, and a name its list lacks cannot
// be chosen.
void TEditor::CarregaListas()
{
    if (!m_leitura.nomes)
        return;
    // The chosen text is taken before the entries are replaced and chosen again afterwards,
    // because the old index may point at a different entry in the new list. Names already among
    // the starting entries are not added twice.
    auto enche = [&](const char *controle, const QStringList &inicio, const QString &tabela, const QString &coluna,
                     const QString &filtro = QString()) {
        TEscolhaCampo &c = listas[QString::fromUtf8(controle)];
        const QString escolhida = c.Texto();
        c.itens = inicio;
        for (const QString &n : m_leitura.nomes(tabela, coluna, filtro))
            if (!c.itens.contains(n))
                c.itens << n;
        c.Escolhe(escolhida);
    };
    enche("CmbRACIAL", {QString()}, QStringLiteral("monstro"), QStringLiteral("RACIAL"));
    // The design's choice is its third entry, Aasimar.
    TEscolhaCampo &racial = listas[QStringLiteral("CmbRACIAL")];
    // Without that name the third position is used directly, provided the list is long enough to
    // have one.
    if (!racial.Escolhe(QStringLiteral("Aasimar")) && racial.itens.size() > 2)
        racial.indice = 2;
    enche("CmbItem", {}, QStringLiteral("item"), QStringLiteral("ITEM"), QStringLiteral("ca"));
    enche("CmbESP", {}, QStringLiteral("especiais"), QStringLiteral("NOME"));
    enche("CmbPLANO", {}, QStringLiteral("planos"), QStringLiteral("PLANO"));
    enche("CmbTalento", {}, QStringLiteral("talento"), QStringLiteral("TALENTO"));
    enche("CmbATAQUE", {}, QStringLiteral("item"), QStringLiteral("ITEM"), QStringLiteral("ataques"));
    enche("CmbMODELO", {}, QStringLiteral("modelo"), QStringLiteral("MODELO"));
    enche("CmbPERICIA", {}, QStringLiteral("pericias"), QStringLiteral("PERICIA"));
    // "Comum" is placed ahead of the names read, so the default language exists even if the table
    // does not list it.
    enche("CmbIdioma", {QStringLiteral("Comum")}, QStringLiteral("idiomas"), QStringLiteral("IDIOMA"));
    enche("CmbCla", {QString()}, QStringLiteral("classe"), QStringLiteral("CLASSE"));
}

// A control is either a list or a text, and lists are looked up first. An unknown name reads as
// empty, the same as a field left blank.
QString TEditor::Texto(const QString &controle) const
{
    const auto l = listas.constFind(controle);
    if (l != listas.cend())
        return l->Texto();
    return textos.value(controle);
}

// Calls the hook for a changed control. m_mudando counts how deeply these calls are nested:
// handlers may set fields that have handlers themselves, up to nine levels, and a deeper change is
// stored without running one. This ends any circle of fields that keep changing each other.
void TEditor::Derivado(const QString &controle)
{
    // A handler that sets fields of its own runs theirs in turn, but not itself again.
    if (m_mudando > 8 || !VizinhosEditorCriatura().Derivados)
        return;
    ++m_mudando;
    // The count must go down on an exception too. Otherwise each failure would leave it one higher
    // until no handler ran any more.
    try {
        VizinhosEditorCriatura().Derivados(*this, controle);
    } catch (...) {
        --m_mudando;
        throw;
    }
    --m_mudando;
}

// The common way to write a field, for the user's changes, for handlers and for loading. The new
// value is stored before the hook runs, so handlers that read the field back see it.
void TEditor::Define(const QString &controle, const QString &texto)
{
    auto l = listas.find(controle);
    if (l != listas.end()) {
        const int antes = l->indice;
        l->Escolhe(texto);
        // The hook runs only when the index moved, so choosing the same entry again does not
        // repeat the derived changes and a handler writing an unchanged value ends the cascade.
        if (l->indice != antes)
            Derivado(controle);
        // These handlers run even when the same entry is chosen again. Clicking an attack row
        // relies on it: the weapon's defaults are set first and then replaced by the row's own
        // cells.
        if (controle == QLatin1String("CmbATAQUE"))
            CmbATAQUEChange();
        else if (controle == QLatin1String("CmbAQ") || controle == QLatin1String("CmbESP"))
            CmbESPChange();
        return;
    }
    // An unchanged text is not a change. The second test lets the first write of an empty text
    // through, so the field is registered and its handler runs once.
    if (textos.value(controle) == texto && textos.contains(controle))
        return;
    textos.insert(controle, texto);
    Derivado(controle);
    if (controle == QLatin1String("EdtIMAGEM"))
        EdtIMAGEMChange();
}

void TEditor::DefineIndice(const QString &controle, int indice)
{
    auto l = listas.find(controle);
    if (l == listas.end())
        return;
    // Goes through Define so that a choice by position runs the same handlers as one by text. An
    // index outside the list is passed on as an empty text.
    Define(controle, indice >= 0 && indice < l->itens.size() ? l->itens.at(indice) : QString());
    // Lists with a repeated entry (Casal, Colônia) keep the one chosen.
    if (indice >= 0 && indice < l->itens.size())
        l->indice = indice;
}

void TEditor::DefineBipede(const QString &radio)
{
    // Choosing the same radio button again runs no handler.
    if (bipede == radio)
        return;
    bipede = radio;
    Derivado(QStringLiteral("BIPEDE"));
}

// Besides emptying the four grids this drops the attack being edited: id "0" means the next add
// makes a new row, and row -1 matches none. Both must go with the rows, or an add could write over
// a row of the next creature.
void TEditor::ReiniciaGrades()
{
    for (TGradeEditor *g : {&GridAtaques, &GridTAL, &GridESP, &GridPRC})
        g->Reinicia();
    idAtaqueSelecionado = QStringLiteral("0");
    m_linhaAtaque = -1;
}

// Starts a new creature: the id "0" stands for one not yet on the server. The grids and carried
// items are emptied, while the lists and texts keep their values.
void TEditor::FormShow()
{
    ReiniciaGrades();
    idEditado = QStringLiteral("0");
    itens.clear();
    itemCA = -1;
}

// Fills the two lists a creature can be started from. The names are copied in the order of basear
// and reabrir, and Escolhe uses a list index directly on them, so neither side may be sorted or
// filtered alone.
void TEditor::TShowTimer(qint64 usuario)
{
    basear = m_leitura.catalogo ? m_leitura.catalogo() : QList<TEscolhaCriatura>();
    reabrir = m_leitura.comuns ? m_leitura.comuns(usuario) : QList<TEscolhaCriatura>();
    CmbBasear = {};
    CmbReabrir = {};
    for (const TEscolhaCriatura &c : basear)
        CmbBasear.itens << c.nome;
    for (const TEscolhaCriatura &c : reabrir)
        CmbReabrir.itens << c.nome;
}

// Gives the first position with that name, or -1, which Escolhe takes as no choice.
int TEditor::IndiceBasear(const QString &nome) const { return int(CmbBasear.itens.indexOf(nome)); }
int TEditor::IndiceReabrir(const QString &nome) const { return int(CmbReabrir.itens.indexOf(nome)); }

// Reads a creature and everything attached to it into one structure, without touching the editor.
// An id not found leaves monstro empty, which Carrega reports as a missing creature. Any failed
// read leaves by exception, so a half-read structure is never returned.
TCriaturaLida TEditor::Le(const QString &banco, qint64 id) const
{
    TCriaturaLida r;
    const auto &ler = m_leitura.linhas;
    if (!ler)
        throw std::runtime_error("no reader");
    const QList<TRegistroCriatura> monstro =
        ler(banco, QStringLiteral("monstro"), colunasEditor(kColunasMonstroEditor), QStringLiteral("ID"), id);
    if (monstro.isEmpty())
        return r;
    r.monstro = monstro.first();
    // The animal row shares the creature's own ID, while the tables read after it refer to the
    // creature through ID_MON. Most creatures may lack one; the record then stays empty and
    // Reabrir falls back to "Não".
    const QList<TRegistroCriatura> animal =
        ler(banco, QStringLiteral("animal"), colunasEditor("TIPO_FAMILIAR,NIVEL_FAMILIAR,TIPO_MONT,PES,VALOR"),
            QStringLiteral("ID"), id);
    if (!animal.isEmpty())
        r.animal = animal.first();
    const QString mon = QStringLiteral("ID_MON");
    // The columns here must cover those Reabrir reads by name, since a column not requested would
    // silently read as empty.
    r.ataques = ler(banco, QStringLiteral("monstro_atq"),
                    colunasEditor("ID,ID_ARM,QTD,BONUS,USA_BBA,BASE,QTD_DADO,DADO,XFOR,MAGICO,TAM_ARM,FOR_ARCO"), mon, id);
    r.itens = ler(banco, QStringLiteral("monstro_item"), colunasEditor("ID_ITEM,QTD,BONUS"), mon, id);
    r.pericias =
        ler(banco, QStringLiteral("monstro_prc"), colunasEditor("ID,ID_PRC,GRADUACAO,BONUS,TIPO,MODIFICADOR"), mon, id);
    r.talentos = ler(banco, QStringLiteral("monstro_tal"), colunasEditor("ID,ID_TAL,TIPO"), mon, id);
    r.especiais = ler(banco, QStringLiteral("especiais"),
                      colunasEditor("ID,AQ,NOME,COMPLEMENTO,TESTE,HAB_CD,EFEITO,QTD_DADO,DADO,XFOR,TIPO"), mon, id);
    const QList<TRegistroCriatura> raca = ler(banco, QStringLiteral("raca"), colunasEditor("ID,ID_CLAFAV1"), mon, id);
    if (!raca.isEmpty()) {
        r.raca = raca.first();
        // The languages hang on the race row's own id, read only when it is a whole number.
        if (const auto idRaca = IdInteiro(r.raca.value(QStringLiteral("ID"))))
            r.idiomas = ler(banco, QStringLiteral("raca_idm"), colunasEditor("ID_IDM"), QStringLiteral("ID_RAC"), *idRaca);
    }
    return r;
}

TCarga TEditor::Carrega(const QString &banco, qint64 id)
{
    // Everything is read before anything is shown: a failed or empty reading leaves the
    // form as the user had it.
    TCriaturaLida nova;
    // The exceptions thrown by the reader end here and become a message for the user; lida still
    // holds the previous creature at this point.
    try {
        nova = Le(banco, id);
    } catch (const std::exception &) {
        return {false, QStringLiteral("Não foi possível ler a criatura escolhida; o formulário ficou como estava.")};
    }
    if (nova.monstro.isEmpty())
        return {false, QStringLiteral("A criatura escolhida não foi encontrada; o formulário ficou como estava.")};
    // Replaced only after a complete read, and before Reabrir, which takes all its values from
    // lida.
    lida = std::move(nova);
    Reabrir();
    return {};
}

// Common path for both lists. A base comes from the rules bank "dados", a reopened creature from
// the shared bank "comum". The lists exclude each other, so choosing in one sets the other to -1.
TCarga TEditor::Escolhe(bool compartilhada, int indice)
{
    const QList<TEscolhaCriatura> &lista = compartilhada ? reabrir : basear;
    // No entry or a blank name is not an error: nothing is loaded and the current ids stay.
    if (indice < 0 || indice >= lista.size() || lista.at(indice).nome.trimmed().isEmpty())
        return {};
    const TEscolhaCriatura escolhida = lista.at(indice);
    // Indices and ids are changed before the load, so the old values are kept here and put back if
    // it fails. The form then still names the creature it shows.
    const int basearAntes = CmbBasear.indice, reabrirAntes = CmbReabrir.indice;
    const QString editadoAntes = idEditado, baseAntes = idBase;
    // A base gives a new creature ("0"); a reopened one keeps its server id.
    CmbBasear.indice = compartilhada ? -1 : indice;
    CmbReabrir.indice = compartilhada ? indice : -1;
    idEditado = compartilhada ? QString::number(escolhida.id) : QStringLiteral("0");
    idBase = compartilhada ? QString() : QString::number(escolhida.id);
    TCarga c = Carrega(compartilhada ? QStringLiteral("comum") : QStringLiteral("dados"), escolhida.id);
    if (!c.ok) {
        CmbBasear.indice = basearAntes;
        CmbReabrir.indice = reabrirAntes;
        idEditado = editadoAntes;
        idBase = baseAntes;
    } else if (compartilhada) {
        // Reabrir empties the name field. A reopened creature gets its name back here, while one
        // made from a base is left for the user to name.
        Define(QStringLiteral("EdtMONSTRO"), escolhida.nome);
    }
    return c;
}

TCarga TEditor::CmbBasearChange(int indice) { return Escolhe(false, indice); }

TCarga TEditor::CmbReabrirChange(int indice) { return Escolhe(true, indice); }

// Turns a stored id into the name its list shows. An id that is empty, zero or not whole gives an
// empty name without a query.
QString TEditor::NomeRegra(const QString &tabela, const QString &coluna, const QString &id) const
{
    const auto n = IdInteiro(id);
    return n && m_leitura.nome ? m_leitura.nome(tabela, coluna, *n) : QString();
}

// The reverse of NomeRegra: the ID as stored, or an empty text when there is no match. Callers
// replace the empty result with their own mark, "#" or 0.
QString TEditor::IdRegra(const QString &tabela, const QString &coluna, const QString &valor) const
{
    if (!m_leitura.regra || valor.isEmpty())
        return QString();
    return m_leitura.regra(tabela, {QStringLiteral("ID")}, {{coluna, valor}}).value(QStringLiteral("ID"));
}

// Writes the creature in lida into the fields. The order is part of the result: type, hit dice and
// size come early because their handlers derive other fields, and the stored values written later
// replace those. The template is cleared first so that it adds nothing, and the challenge goes
// last because several handlers recalculate it on the way.
void TEditor::Reabrir()
{
    // Marks the load for as long as this method runs. The destructor resets the mark even when a
    // lookup throws, so handlers are not left believing a load is still going on.
    struct Carga {
        bool &f;
        explicit Carga(bool &flag) : f(flag) { f = true; }
        ~Carga() { f = false; }
    } carga(m_carregando);
    const TRegistroCriatura &m = lida.monstro;
    auto v = [&](const char *c) { return m.value(QString::fromLatin1(c)); };
    auto def = [&](const char *controle, const QString &texto) { Define(QString::fromUtf8(controle), texto); };
    // 1
    def("CmbMODELO", QString());
    def("EdtMONSTRO", QString());
    // 2
    // Copies saved before the rules took the current spelling still say "Humanóide".
    def("CmbTIPO", QString(v("TIPO")).replace(QStringLiteral("Humanóide"), QStringLiteral("Humanoide")));
    def("EdtSUBTIPO", v("SUBTIPO"));
    // The count runs EdQTD_DVChange, which rebuilds the first range. With 4 dice its ends become 5
    // to 105, so a stored end of 8 can be chosen in step 4.
    def("EdQTD_DV", inteiroEditor(v("QTD_DV")));
    def("CmbDV", v("DV"));
    def("CmbTAMANHO", v("TAMANHO"));
    // 3
    chkClasse = v("PROG_CLAS").trimmed() == QLatin1String("1");
    // A new class also rebuilds the second range, which is harmless here because step 4 has yet to
    // write it.
    def("CmbCla", NomeRegra(QStringLiteral("classe"), QStringLiteral("CLASSE"), v("ID_CLA")));
    def("CmbNiv", inteiroEditor(v("NIV_CLA")));
    // 4
    def("EdtPROG1_DE", inteiroEditor(v("PROG1_DE")));
    // Must come before the second range: choosing an end of 8 sets EdtPROG2_DE to 9 and refills
    // CmbPROG2_A with 10 to 110. The stored values written next then replace the derived start and
    // choose from the new list.
    def("CmbPROG1_A", inteiroEditor(v("PROG1_A")));
    def("EdtPROG2_DE", inteiroEditor(v("PROG2_DE")));
    def("CmbPROG2_A", inteiroEditor(v("PROG2_A")));
    // Replaces the space derived from the size in step 2, so a creature with an unusual space or
    // reach keeps it.
    def("CmbESPACO", decimalEditor(v("ESPACO")));
    def("CmbALCANCE", decimalEditor(v("ALCANCE")));
    def("CmbRACIAL", v("RACIAL"));
    def("CmbDESL_TERRA", decimalEditor(v("DESL_TERRA")));
    def("CmbDESL_NADO", decimalEditor(v("DESL_NADO")));
    def("CmbDESL_ESCALA", decimalEditor(v("DESL_ESCALA")));
    def("CmbDESL_ESCAVA", decimalEditor(v("DESL_ESCAVA")));
    def("CmbDESL_VOO", decimalEditor(v("DESL_VOO")));
    def("CmbTIPO_VOO", v("TIPO_VOO"));
    // 5
    static const QHash<QString, QString> radios = {{QStringLiteral("A"), QStringLiteral("RbA")},
                                                   {QStringLiteral("R"), QStringLiteral("RbR")},
                                                   {QStringLiteral("I"), QStringLiteral("RbI")},
                                                   {QStringLiteral("Q"), QStringLiteral("RbQ")}};
    DefineBipede(radios.value(v("BIPEDE").trimmed(), QStringLiteral("RbB")));
    // 6
    for (const char *s : {"FORTITUDE", "REFLEXOS", "VONTADE"})
        Define(QStringLiteral("Cmb") + QLatin1String(s),
               inteiroEditor(v(s)) == QLatin1String("12") ? QStringLiteral("Bom") : QStringLiteral("Ruim"));
    // 7
    for (const TAtributoEditor &a : kAtributosEditor)
        def(a.campo, v(a.modo).trimmed() == QLatin1String("N") ? QStringLiteral("Nula") : inteiroEditor(v(a.coluna)));
    // 8
    def("EdtCA_MATURAL", inteiroEditor(v("CA_MATURAL")));
    def("EdtCA_OUT", inteiroEditor(v("CA_OUT")));
    def("EdtCA_DEFLEXAO", inteiroEditor(v("CA_DEFLEXAO")));
    // Every carried item stays with the creature; the list shows the first one it offers
    // (an armour, a shield, a ring), whatever weapons come before it.
    itens = lida.itens;
    itemCA = -1;
    QString armadura;
    // The loop stops at the first item whose name the list offers. With a sword and then a shield,
    // the sword is not on the list and itemCA becomes 1, the shield's position in itens. With none
    // it stays -1 and the list is left without a choice.
    for (int i = 0; i < itens.size() && itemCA < 0; ++i) {
        const QString nome = NomeRegra(QStringLiteral("item"), QStringLiteral("ITEM"), itens[i].value(QStringLiteral("ID_ITEM")));
        if (!nome.isEmpty() && listas[QStringLiteral("CmbItem")].itens.contains(nome)) {
            itemCA = i;
            armadura = nome;
        }
    }
    def("CmbItem", armadura);
    // 9
    def("EdtRD", inteiroEditor(v("RD")));
    def("EdtRD_TIPO", v("RD_TIPO"));
    def("EdtRM", inteiroEditor(v("RM")));
    def("EdtAJUSTENIVEL", inteiroEditor(v("AJUSTENIVEL")));
    def("CmbPLANO", NomeRegra(QStringLiteral("planos"), QStringLiteral("PLANO"), v("ID_PLN")));
    {
        const QString org = v("ORGANIZACAO");
        // The list holds single words, so a stored text such as "Bando (3-6)" is cut at the first
        // space to "Bando".
        const qsizetype branco = org.indexOf(QLatin1Char(' '));
        def("CmbORGANIZACAO", branco < 0 ? org : org.left(branco));
    }
    def("CmbAMBIENTE", v("AMBIENTE"));
    def("CmbCLIMA", v("CLIMA"));
    def("CmbMOEDAS", v("MOEDAS"));
    def("CmbBENS", v("BENS"));
    def("CmbITENS", v("ITENS"));
    def("EdtTESOUROS", v("TESOUROS"));
    def("CmbTENDENCIAF", v("TENDENCIAF"));
    def("CmbTENDENCIA1", v("TENDENCIA1"));
    def("CmbTENDENCIA2", v("TENDENCIA2"));
    // 10
    {
        const auto id = IdInteiro(v("ID"));
        // The picture is looked up by the ID in the creature's own row; without a usable id or a
        // reader the link is emptied, so the previous picture does not stay.
        def("EdtIMAGEM", id && m_leitura.imagem ? m_leitura.imagem(*id) : QString());
        // The preview follows the link even when the text did not change.
        EdtIMAGEMChange();
    }
    def("EdtIDENTIFICAR", v("IDENTIFICAR"));
    def("MemDESCRICAO", v("DESCRICAO"));
    // 11: every list starts from its title row, so no row of the creature shown before stays.
    ReiniciaGrades();
    for (int i = 0; i < lida.ataques.size(); ++i) {
        const TRegistroCriatura &a = lida.ataques[i];
        // USA_BBA of 1 takes precedence over BASE. Otherwise a BASE of 1 is "Primário", and
        // anything else, an empty column included, is "Secundário".
        const QString tipo = a.value(QStringLiteral("USA_BBA")).trimmed() == QLatin1String("1")
                                 ? QStringLiteral("Base de Ataque")
                             : inteiroEditor(a.value(QStringLiteral("BASE"))) == QLatin1String("1")
                                 ? QStringLiteral("Primário")
                                 : QStringLiteral("Secundário");
        const QString xfor = multiplicadorEditor(a.value(QStringLiteral("XFOR")));
        // The row is appended directly, so its twelve cells must follow the order of the grid's
        // titles. The last two are the hidden ones that BtnAddATQClick carries over.
        GridAtaques.linhas.append({inteiroEditor(a.value(QStringLiteral("ID"))),
                                   inteiroEditor(a.value(QStringLiteral("ID_ARM"))),
                                   inteiroEditor(a.value(QStringLiteral("QTD"))),
                                   NomeRegra(QStringLiteral("item"), QStringLiteral("ITEM"), a.value(QStringLiteral("ID_ARM"))),
                                   a.value(QStringLiteral("BONUS")), tipo, a.value(QStringLiteral("QTD_DADO")),
                                   a.value(QStringLiteral("DADO")), xfor.isEmpty() ? QStringLiteral("0") : xfor,
                                   a.value(QStringLiteral("MAGICO")), a.value(QStringLiteral("TAM_ARM")).trimmed(),
                                   inteiroEditor(a.value(QStringLiteral("FOR_ARCO")))});
    }
    for (const TRegistroCriatura &t : lida.talentos)
        GridTAL.linhas.append({inteiroEditor(t.value(QStringLiteral("ID"))), inteiroEditor(t.value(QStringLiteral("ID_TAL"))),
                               NomeRegra(QStringLiteral("talento"), QStringLiteral("TALENTO"), t.value(QStringLiteral("ID_TAL"))),
                               t.value(QStringLiteral("TIPO"))});
    for (const TRegistroCriatura &e : lida.especiais) {
        QStringList linha;
        // The columns are listed in the order of the grid's titles, which is why positions 0 and 9
        // below are the id and the strength multiplier.
        for (const char *c : {"ID", "AQ", "NOME", "COMPLEMENTO", "TESTE", "HAB_CD", "EFEITO", "QTD_DADO", "DADO", "XFOR",
                              "TIPO"})
            linha << e.value(QString::fromLatin1(c));
        linha[0] = inteiroEditor(linha[0]);
        // Brought to the spelling of CmbEspFOR, so that clicking the row can find the entry.
        linha[9] = multiplicadorEditor(linha[9]);
        GridESP.linhas.append(linha);
    }
    for (const TRegistroCriatura &p : lida.pericias)
        GridPRC.linhas.append({inteiroEditor(p.value(QStringLiteral("ID"))), inteiroEditor(p.value(QStringLiteral("ID_PRC"))),
                               NomeRegra(QStringLiteral("pericias"), QStringLiteral("PERICIA"), p.value(QStringLiteral("ID_PRC"))),
                               inteiroEditor(p.value(QStringLiteral("GRADUACAO"))),
                               inteiroEditor(p.value(QStringLiteral("BONUS"))), p.value(QStringLiteral("TIPO")),
                               p.value(QStringLiteral("MODIFICADOR"))});
    // 12
    def("CmbTIPO_FAMILIAR", lida.animal.value(QStringLiteral("TIPO_FAMILIAR")));
    // A creature without an animal row, or with a value the list lacks, would leave nothing
    // chosen; "Não" is then set. The mount type gets the same treatment below.
    if (!listas[QStringLiteral("CmbTIPO_FAMILIAR")].Escolhida())
        def("CmbTIPO_FAMILIAR", QStringLiteral("Não"));
    def("EdtNIVEL_FAMILIAR", inteiroEditor(lida.animal.value(QStringLiteral("NIVEL_FAMILIAR"))));
    def("CmbTIPO_MONT", lida.animal.value(QStringLiteral("TIPO_MONT")));
    def("CmbPES", inteiroEditor(lida.animal.value(QStringLiteral("PES"))));
    def("EdtVALOR", decimalEditor(lida.animal.value(QStringLiteral("VALOR"))));
    if (!listas[QStringLiteral("CmbTIPO_MONT")].Escolhida())
        def("CmbTIPO_MONT", QStringLiteral("Não"));
    // 13
    if (!lida.raca.isEmpty()) {
        // The presence of a race row is what answers the question; the class and language fields
        // are filled only in that case.
        def("CmbRaça", QStringLiteral("Sim"));
        def("CmbClasse", NomeRegra(QStringLiteral("classe"), QStringLiteral("CLASSE"), lida.raca.value(QStringLiteral("ID_CLAFAV1"))));
        // The field shows one language, so the first row read is used, and "Comum" takes its place
        // if no name can be chosen.
        def("CmbIdioma", lida.idiomas.isEmpty() ? QString()
                                                : NomeRegra(QStringLiteral("idiomas"), QStringLiteral("IDIOMA"),
                                                            lida.idiomas.first().value(QStringLiteral("ID_IDM"))));
        if (!listas[QStringLiteral("CmbIdioma")].Escolhida())
            def("CmbIdioma", QStringLiteral("Comum"));
    } else {
        def("CmbRaça", QStringLiteral("Não"));
    }
    // 14
    def("EdtND", decimalEditor(v("ND")).replace(QLatin1Char(','), QLatin1Char('.')));
}

void TEditor::BtnStAddClick()
{
    const QString escolhido = Texto(QStringLiteral("CmbSUBTIPO"));
    if (escolhido.isEmpty())
        return;
    // The result is spaced the same way as in the template merge, so the field looks alike
    // whichever of the two added the subtype.
    QString lista = Uteis::ListInsertSorted(escolhido, Texto(QStringLiteral("EdtSUBTIPO")));
    lista.replace(QLatin1Char(','), QStringLiteral(", "));
    while (lista.contains(QStringLiteral("  ")))
        lista.replace(QStringLiteral("  "), QStringLiteral(" "));
    Define(QStringLiteral("EdtSUBTIPO"), lista);
}

void TEditor::BtnStClearClick() { Define(QStringLiteral("EdtSUBTIPO"), QString()); }

// Rebuilds the preview page from the link field. BuildPage and FecharPagina work on one page in
// progress: "Iniciar" must come first, the content next, and the closing call hands over the
// finished text.
void TEditor::EdtIMAGEMChange()
{
    const QString link = Texto(QStringLiteral("EdtIMAGEM")).trimmed();
    // Emptied on each rebuild, so the list holds just the address used by the current page.
    imagensPagina.clear();
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    // Only a web address with a host is shown as a picture; anything else gets the title.
    if (ImagemWeb(link)) {
        Uteis::BuildPage(QStringLiteral("Imagem"), link);
        imagensPagina << QUrl(link);
    } else {
        Uteis::BuildPage(QStringLiteral("Titulo"), QString::fromUtf8(kTituloImagemEditor));
    }
    paginaImagem = Uteis::FecharPagina();
}

// Attacks.

void TEditor::CmbATAQUEChange()
{
    // Any change of weapon detaches the form from the row being edited, and the next add makes a
    // new one. GridAtaquesCellClick therefore sets the id again after it has set the weapon.
    idAtaqueSelecionado = QStringLiteral("0");
    const QString arma = Texto(QStringLiteral("CmbATAQUE"));
    if (arma.isEmpty() || !m_leitura.regra)
        return;
    const TRegistroCriatura item = m_leitura.regra(
        QStringLiteral("item"), colunasEditor("CATEGORIA,DANO,QTDD,TAMANHO"), {{QStringLiteral("ITEM"), arma}});
    static const QRegularExpression digito(QStringLiteral("\\d"));
    const QString qtdd = item.value(QStringLiteral("QTDD"));
    // Each default is taken only if the item has a value for it; a count without a digit or an
    // empty die leaves the field as it was.
    if (qtdd.contains(digito))
        Define(QStringLiteral("EdtQTD_DADO"), qtdd.trimmed());
    if (!item.value(QStringLiteral("DANO")).trimmed().isEmpty())
        Define(QStringLiteral("CmbDADO"), item.value(QStringLiteral("DANO")).trimmed());
    const QString categoria = item.value(QStringLiteral("CATEGORIA"));
    // Double and two-handed weapons get 1.5 times Strength. Other categories leave the multiplier
    // as it stands.
    if (categoria == QLatin1String("Dupla") || categoria == QStringLiteral("Duas Mãos"))
        Define(QStringLiteral("CmbXFOR"), QStringLiteral("1.5"));
    // Anything not marked "Natural" uses the base attack, including an item with no record. A
    // natural attack is primary while the grid holds only its title row, and secondary once there
    // are others.
    if (item.value(QStringLiteral("TAMANHO")) != QLatin1String("Natural"))
        Define(QStringLiteral("CmbBase"), QStringLiteral("Base de Ataque"));
    else
        Define(QStringLiteral("CmbBase"), GridAtaques.Linhas() <= 1 ? QStringLiteral("Primário") : QStringLiteral("Secundário"));
}

// Adds the attack in the fields to the grid, or overwrites the row clicked last. It returns a
// message when no weapon is chosen and an empty text when the row was written, after which the
// fields are emptied for the next attack.
QString TEditor::BtnAddATQClick()
{
    const QString arma = Texto(QStringLiteral("CmbATAQUE"));
    if (arma.isEmpty())
        return QStringLiteral("Defina o Ataque!");
    static const QRegularExpression digito(QStringLiteral("\\d"));
    // An attack without a dice count is taken to roll one die.
    if (!Texto(QStringLiteral("EdtQTD_DADO")).contains(digito))
        textos.insert(QStringLiteral("EdtQTD_DADO"), QStringLiteral("1"));
    QString idItem = IdRegra(QStringLiteral("item"), QStringLiteral("ITEM"), arma);
    // "#" marks a weapon for which the rules give no id. The row is still added under its name.
    if (idItem.isEmpty() || idItem == QLatin1String("0"))
        idItem = QStringLiteral("#");
    // The row clicked last is the one overwritten, whatever row is highlighted since.
    const int alvo = idAtaqueSelecionado == QLatin1String("0") || m_linhaAtaque < 1 || m_linhaAtaque >= GridAtaques.Linhas()
                         ? GridAtaques.Linhas()
                         : m_linhaAtaque;
    // A row keeps the size its weapon was made for and its bow's Strength rating while the
    // weapon stays the same one.
    const bool mesmaArma = alvo < GridAtaques.Linhas() && GridAtaques.Celula(alvo, 1) == idItem;
    // Neither value has a field on the form, so the row itself is the only source; changing the
    // weapon empties both.
    const QString tamanhoArma = mesmaArma ? GridAtaques.Celula(alvo, 10) : QString();
    const QString forcaArco = mesmaArma ? GridAtaques.Celula(alvo, 11) : QString();
    // In the order of the grid's titles. The first cell is the id of the edited row, or "0" for a
    // new one.
    const QStringList celulas = {idAtaqueSelecionado,
                                 idItem,
                                 Texto(QStringLiteral("EdtQTD")),
                                 arma,
                                 Texto(QStringLiteral("EdtBONUS")),
                                 Texto(QStringLiteral("CmbBase")),
                                 Texto(QStringLiteral("EdtQTD_DADO")),
                                 Texto(QStringLiteral("CmbDADO")),
                                 Texto(QStringLiteral("CmbXFOR")),
                                 Texto(QStringLiteral("EdtMAGICO")),
                                 tamanhoArma,
                                 forcaArco};
    for (int c = 0; c < celulas.size(); ++c)
        GridAtaques.DefineCelula(alvo, c, celulas[c]);
    // The first attack is both the single attack and the full attack's first entry.
    if (alvo == 1) {
        // Linhas() is read after row 1 has been written. In an empty grid the attack goes to row
        // 1, the count becomes 2, and the copy lands in row 2.
        const int nova = GridAtaques.Linhas();
        for (int c = 0; c < celulas.size(); ++c)
            GridAtaques.DefineCelula(nova, c, celulas[c]);
    }
    for (const char *c : {"CmbDADO", "CmbXFOR", "CmbBase"})
        Define(QString::fromLatin1(c), QString());
    for (const char *c : {"EdtBONUS", "EdtQTD_DADO", "EdtMAGICO"})
        Define(QString::fromLatin1(c), QString());
    // Losing the weapon sets the selected attack id back to "0".
    Define(QStringLiteral("CmbATAQUE"), QString());
    return QString();
}

// Brings a row back into the fields for editing. The weapon goes ahead of the base, dice and
// multiplier because setting it runs CmbATAQUEChange, which writes the item's defaults into those
// fields and sets the attack id to "0"; the row's own cells must come after.
void TEditor::GridAtaquesCellClick(int linha)
{
    GridAtaques.selecionada = linha;
    if (linha < 1 || linha >= GridAtaques.Linhas())
        return;
    // Kept apart from the grid's selection, because BtnAddATQClick overwrites this row even if the
    // highlight has moved since.
    m_linhaAtaque = linha;
    const TGradeEditor &g = GridAtaques;
    Define(QStringLiteral("EdtQTD"), g.Celula(linha, 2));
    Define(QStringLiteral("CmbATAQUE"), g.Celula(linha, 3));
    Define(QStringLiteral("EdtBONUS"), g.Celula(linha, 4));
    Define(QStringLiteral("CmbBase"), g.Celula(linha, 5));
    // A cell whose text the list does not offer would leave the field unchosen, so a default is
    // put in. The die and the multiplier below fall back to "0".
    if (!listas[QStringLiteral("CmbBase")].Escolhida())
        Define(QStringLiteral("CmbBase"), QStringLiteral("Base de Ataque"));
    Define(QStringLiteral("EdtQTD_DADO"), g.Celula(linha, 6));
    Define(QStringLiteral("CmbDADO"), g.Celula(linha, 7));
    if (!listas[QStringLiteral("CmbDADO")].Escolhida())
        Define(QStringLiteral("CmbDADO"), QStringLiteral("0"));
    Define(QStringLiteral("CmbXFOR"), g.Celula(linha, 8));
    if (!listas[QStringLiteral("CmbXFOR")].Escolhida())
        Define(QStringLiteral("CmbXFOR"), QStringLiteral("0"));
    Define(QStringLiteral("EdtMAGICO"), g.Celula(linha, 9));
    // Has to be last: setting the weapon above put "0" here, and with "0" the next add would make
    // a new row instead of updating this one.
    idAtaqueSelecionado = g.Celula(linha, 0);
}

// Feats.

void TEditor::BtnAddTalClick()
{
    const QString talento = Texto(QStringLiteral("CmbTalento"));
    if (talento.isEmpty())
        return;
    // A feat appears once in the grid. Adding it again updates only its type, and the ids of the
    // existing row stay.
    if (const int l = GridTAL.LinhaCom(2, talento); l > 0) {
        GridTAL.DefineCelula(l, 3, Texto(QStringLiteral("EdtTIPO")));
        return;
    }
    QString id = IdRegra(QStringLiteral("talento"), QStringLiteral("TALENTO"), talento);
    if (id.isEmpty() || id == QLatin1String("0"))
        id = QStringLiteral("#");
    // The leading "0" marks a row not saved yet, and the four cells match the four titles.
    GridTAL.linhas.append({QStringLiteral("0"), id, talento, Texto(QStringLiteral("EdtTIPO"))});
}

void TEditor::GridTALCellClick(int linha)
{
    // The title row can become the selection too; RemoveSelectedRow ignores it.
    GridTAL.selecionada = linha;
    if (linha < 1 || linha >= GridTAL.Linhas())
        return;
    Define(QStringLiteral("CmbTalento"), GridTAL.Celula(linha, 2));
    Define(QStringLiteral("EdtTIPO"), GridTAL.Celula(linha, 3));
}

// Special attacks and qualities.

void TEditor::LimpaGrupoEspecial()
{
    // Written to the lists directly, so emptying the group runs no handlers.
    for (const char *c : {"CmbTESTE", "CmbHAB_CD", "CmbEFEITO", "CmbEspDD", "CmbEspFOR"})
        listas[QString::fromLatin1(c)].indice = -1;
    textos.insert(QStringLiteral("EdtEspQTD"), QString());
}

// Runs whenever CmbAQ or CmbESP is set, and fills the special's fields from the rules. The attack
// group is shown according to CmbAQ even when no special is chosen yet.
void TEditor::CmbESPChange()
{
    const bool ataque = Texto(QStringLiteral("CmbAQ")) == QLatin1String("Ataque");
    layAtqEsp = ataque;
    const QString especial = Texto(QStringLiteral("CmbESP"));
    if (especial.isEmpty() || !m_leitura.regra)
        return;
    // The name alone is not enough: the kind, "A" or "Q", is part of the search, so an attack and
    // a quality of the same name keep separate records.
    const TRegistroCriatura r = m_leitura.regra(
        QStringLiteral("especiais"), colunasEditor("COMPLEMENTO,TIPO,TESTE,HAB_CD,EFEITO,QTD_DADO,DADO,XFOR"),
        {{QStringLiteral("AQ"), ataque ? QStringLiteral("A") : QStringLiteral("Q")}, {QStringLiteral("NOME"), especial}});
    textos.insert(QStringLiteral("EdtCOMPLEMENTO"), r.value(QStringLiteral("COMPLEMENTO")));
    tipoEspecial = r.value(QStringLiteral("TIPO"));
    // A quality has no test, effect or dice here, so values left from an attack chosen before are
    // removed.
    if (!ataque) {
        LimpaGrupoEspecial();
        return;
    }
    listas[QStringLiteral("CmbTESTE")].Escolhe(r.value(QStringLiteral("TESTE")));
    listas[QStringLiteral("CmbHAB_CD")].Escolhe(r.value(QStringLiteral("HAB_CD")));
    listas[QStringLiteral("CmbEFEITO")].Escolhe(r.value(QStringLiteral("EFEITO")));
    textos.insert(QStringLiteral("EdtEspQTD"), r.value(QStringLiteral("QTD_DADO")));
    listas[QStringLiteral("CmbEspDD")].Escolhe(r.value(QStringLiteral("DADO")));
    listas[QStringLiteral("CmbEspFOR")].Escolhe(multiplicadorEditor(r.value(QStringLiteral("XFOR"))));
}

// Adds the chosen special, or updates the row that already has its name. An updated row keeps the
// id in column 0, while a new one starts with "0".
void TEditor::BtnAddEspClick()
{
    const QString especial = Texto(QStringLiteral("CmbESP"));
    if (especial.isEmpty())
        return;
    int alvo = GridESP.LinhaCom(2, especial);
    if (alvo < 0) {
        // The target lies one row past the end, and writing its first cell creates the row.
        alvo = GridESP.Linhas();
        GridESP.DefineCelula(alvo, 0, QStringLiteral("0"));
    }
    const bool ataque = Texto(QStringLiteral("CmbAQ")) == QLatin1String("Ataque");
    GridESP.DefineCelula(alvo, 1, ataque ? QStringLiteral("A") : QStringLiteral("Q"));
    GridESP.DefineCelula(alvo, 2, especial);
    GridESP.DefineCelula(alvo, 3, Texto(QStringLiteral("EdtCOMPLEMENTO")));
    const QStringList grupo = {Texto(QStringLiteral("CmbTESTE")),  Texto(QStringLiteral("CmbHAB_CD")),
                               Texto(QStringLiteral("CmbEFEITO")), Texto(QStringLiteral("EdtEspQTD")),
                               Texto(QStringLiteral("CmbEspDD")),  Texto(QStringLiteral("CmbEspFOR"))};
    // Columns 4 to 9 take entries 0 to 5 of the group, from CmbTESTE to CmbEspFOR. For a quality
    // they are blanked, which also clears what the row held as an attack.
    for (int c = 4; c <= 9; ++c)
        GridESP.DefineCelula(alvo, c, ataque ? grupo[c - 4] : QString());
    // The chosen special's own type, as the rules database gives it.
    GridESP.DefineCelula(alvo, 10, tipoEspecial);
}

// Shows a row in the fields. The lists and texts are set directly because Define on CmbESP would
// run CmbESPChange, which would replace the creature's own values with those of the rules.
void TEditor::GridESPCellClick(int linha)
{
    GridESP.selecionada = linha;
    if (linha < 1 || linha >= GridESP.Linhas())
        return;
    const TGradeEditor &g = GridESP;
    const bool ataque = g.Celula(linha, 1) == QLatin1String("A");
    listas[QStringLiteral("CmbAQ")].Escolhe(ataque ? QStringLiteral("Ataque") : QStringLiteral("Quaidade"));
    listas[QStringLiteral("CmbESP")].Escolhe(g.Celula(linha, 2));
    layAtqEsp = ataque;
    // Taken from the hidden knowledge of the row, not from the rules, so adding the special again
    // writes the same type back.
    tipoEspecial = g.Celula(linha, 10);
    textos.insert(QStringLiteral("EdtCOMPLEMENTO"), g.Celula(linha, 3));
    if (!ataque) {
        LimpaGrupoEspecial();
        return;
    }
    listas[QStringLiteral("CmbTESTE")].Escolhe(g.Celula(linha, 4));
    listas[QStringLiteral("CmbHAB_CD")].Escolhe(g.Celula(linha, 5));
    listas[QStringLiteral("CmbEFEITO")].Escolhe(g.Celula(linha, 6));
    textos.insert(QStringLiteral("EdtEspQTD"), g.Celula(linha, 7));
    listas[QStringLiteral("CmbEspDD")].Escolhe(g.Celula(linha, 8));
    listas[QStringLiteral("CmbEspFOR")].Escolhe(g.Celula(linha, 9));
}

// Skills.

void TEditor::BtnAddPerClick()
{
    const QString pericia = Texto(QStringLiteral("CmbPERICIA"));
    if (pericia.isEmpty())
        return;
    // As with specials, the name decides between updating a row and adding one; the two ids are
    // written only for a new row.
    int alvo = GridPRC.LinhaCom(2, pericia);
    if (alvo < 0) {
        alvo = GridPRC.Linhas();
        const QString id = IdRegra(QStringLiteral("pericias"), QStringLiteral("PERICIA"), pericia);
        GridPRC.DefineCelula(alvo, 0, QStringLiteral("0"));
        // A skill the rules do not know gets the id 0, so this cell is always a whole number.
        GridPRC.DefineCelula(alvo, 1, QString::number(IdInteiro(id).value_or(0)));
    }
    GridPRC.DefineCelula(alvo, 2, pericia);
    GridPRC.DefineCelula(alvo, 3, Texto(QStringLiteral("EdtGRADUACAO")));
    GridPRC.DefineCelula(alvo, 4, Texto(QStringLiteral("EdtRacial")));
    GridPRC.DefineCelula(alvo, 5, Texto(QStringLiteral("EdtPRC_TP")));
    // The hidden column holds the ability's column name when the box is ticked and stays empty
    // otherwise.
    GridPRC.DefineCelula(alvo, 6, chkMod ? QStringLiteral("DESTREZA") : QString());
}

void TEditor::GridPRCCellClick(int linha)
{
    GridPRC.selecionada = linha;
    if (linha < 1 || linha >= GridPRC.Linhas())
        return;
    Define(QStringLiteral("CmbPERICIA"), GridPRC.Celula(linha, 2));
    Define(QStringLiteral("EdtGRADUACAO"), GridPRC.Celula(linha, 3));
    Define(QStringLiteral("EdtRacial"), GridPRC.Celula(linha, 4));
    Define(QStringLiteral("EdtPRC_TP"), GridPRC.Celula(linha, 5));
    // Only the exact text "DESTREZA" ticks the box; an empty cell or any other text clears it.
    chkMod = GridPRC.Celula(linha, 6) == QLatin1String("DESTREZA");
}

void TEditor::BtnDelATQClick()
{
    // RemoveSelectedRow reports nothing, so comparing the row counts shows whether a row really
    // went.
    const int antes = GridAtaques.Linhas();
    RemoveSelectedRow(GridAtaques);
    // The rows below moved up: an attack being edited is added anew rather than written
    // over another row.
    if (GridAtaques.Linhas() != antes) {
        idAtaqueSelecionado = QStringLiteral("0");
        m_linhaAtaque = -1;
    }
}

// Works on any of the grids. Row 0, the titles, is never removed, and a selection outside the grid
// does nothing.
void TEditor::RemoveSelectedRow(TGradeEditor &grade)
{
    const int s = grade.selecionada;
    if (s < 1 || s >= grade.Linhas())
        return;
    grade.linhas.removeAt(s);
    // After the removal the same index would name the next row, so the selection is dropped and a
    // second click cannot delete that one by accident.
    grade.selecionada = -1;
}

}
