/*
 * Reads a city document from an IniStore into a TCidade, writes it back, and saves the city
 * through the server. The table from Chaves drives both directions for the Geral section, so a key
 * added there is loaded, stored and, when it has a label, logged. Salvar first settles a free
 * name, then lets Grava fill the city store and collect the text of changes, and last hands the
 * row's fields and that text to Locais::Grava. The fixed choice lists live in function statics,
 * because the table keeps pointers to them.
 */
#include "DocumentoCidade.h"

#include "CidadeAtual.h"
#include "DocumentoMundo.h"
#include "IniStore.h"
#include "Stores.h"
#include "Tags.h"
#include "TiposCidade.h"
#include "Texto.h"

namespace Cidade {

namespace {

// The literals hold accented letters, so they are decoded as UTF-8 for the later comparison with
// stored texts.
QStringList CidadeLista(std::initializer_list<const char *> itens)
{
    QStringList l;
    for (const char *i : itens)
        l << QString::fromUtf8(i);
    return l;
}

// Copied once into a static, so that the address Chaves takes stays valid for the whole run.
const QStringList &CidadeTipos()
{
    static const QStringList l = TiposCidade::Nomes();
    return l;
}

// Stored under the key "-" to close a section; Le never reads it back.
const char *const kCidadeSeparador = "---------------------";

// The list's own text for a stored one, letter case ignored; "" when it lacks it.
QString CidadeNaLista(const QStringList *lista, const QString &valor)
{
    // A null list marks a free-text key, whose value passes unchanged.
    if (!lista)
        return valor;
    for (const QString &i : *lista)
        if (i.compare(valor, Qt::CaseInsensitive) == 0)
            return i;
    return QString();
}

// The number of entries a section claims. A missing, unreadable, zero or negative QTDE gives 0, so
// the loops in Le simply do not run: " 3 " reads as 3, "-2" and "abc" as 0.
int CidadeQtde(const IniStore &s, const QString &secao)
{
    bool ok = false;
    const int n = s.doc.value(secao, QStringLiteral("QTDE")).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

void CidadeG(IniStore &s, const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(s, QStringLiteral("G"), secao, chave, valor);
}

// Takes the key "-" out before writing it again. Grava calls it after a section's other keys.
void CidadeSeparador(IniStore &s, const QString &secao)
{
    Uteis::MemIniOp(s, QStringLiteral("D"), secao, QStringLiteral("-"));
    CidadeG(s, secao, QStringLiteral("-"), QString::fromLatin1(kCidadeSeparador));
}

// Appends one change to the running text: label "Altitude de ", old "100" and new "250" add
// "Altitude de 100 para 250 | ". A null label keeps the key out of the text, and equal values add
// nothing.
void CidadeLog(QString &alteracoes, const char *rotulo, const QString &antigo, const QString &novo)
{
    if (rotulo && antigo != novo)
        alteracoes += QString::fromUtf8(rotulo) + antigo + QStringLiteral(" para ") + novo + QStringLiteral(" | ");
}

}

// These texts are also what the document stores. Rewording one makes cities saved with the old
// wording read as "" through CidadeNaLista, and their next save then stores that "". Letter case
// may differ, accents may not. The same holds for the other lists that Chaves points to.
const QStringList &Economias()
{
    static const QStringList l = CidadeLista(
        {"Agropecuária", "Alquimia", "Artesanato / Joalheria", "Caça / Pesca", "Comércio", "Comércio Escravo",
         "Confecção / Tecelagem", "Diversificada", "Extração Vegetal (ex. Lenhadores, Ceringueiros)",
         "Extração Mineral (ex. Sal, Argila)", "Ferraria / Armoaria", "Manufatoramento", "Mercenarismo",
         "Mineração de Adamantium", "Mineração de Ferro", "Mineração de Mitral", "Mineração de Ouro",
         "Mineração de Outros", "Mineração de Pedras Preciosas", "Mineração de Platina", "Mineração de Prata",
         "Moagem e Armazenamento de Grãos", "Portoária", "Serviços", "Sobrevivência ou Autossustento"});
    return l;
}

const QStringList &Poderes()
{
    static const QStringList l = CidadeLista(
        {"Ancião, Patriarca ou Matriarca", "Arcanório", "Burgomestre", "Cidade Estado", "Clerato",
         "Comunidade Familiar", "Comunismo", "Comunitarismo", "Conciliábulo", "Conselho", "Democrácia", "Feudalismo",
         "Magocracia", "Militarismo", "Monarquia", "Parlamentarismo", "República", "Teocracia", "Tribal ou Clãs"});
    return l;
}

const QStringList &Ocultos()
{
    static const QStringList l = CidadeLista({"Aristocrata(s)", "Cleptocracia", "Conjurador Arcano(s)",
                                              "Conjurador Divino(s)", "Guilda", "Monstro(s)", "Organização"});
    return l;
}

const QStringList &Tendencias()
{
    static const QStringList l =
        CidadeLista({"Leal e Bom", "Neutro e Bom", "Caótico e Bom", "Leal e Neutro", "Neutro Autêntico",
                     "Caótico e Neutro", "Leal e Mau", "Neutro e Mau", "Caótico e Mau"});
    return l;
}

// Not tied to a key of Chaves: Le and Grava move the spoken language and the one on signs without
// checking them against this list.
const QStringList &Idiomas()
{
    static const QStringList l = CidadeLista(
        {"Dois", "Abanassínio", "Abissal", "Aghar", "Alto-Ogro", "Anão", "Aquan", "Aquático", "Auran", "Celestial",
         "Código do Martelo", "Comum", "Dimernesti", "Dracônico", "Dragonesti", "Druídico", "Élfico", "Ergot",
         "Espiritual", "Felino", "Gigante", "Giorgio", "Githyanki", "Githzerai", "Gnoll", "Gnomo", "Goblin",
         "Grimlock", "Halfling", "Hengeyokai", "Ígneo", "Infernal", "Kalinês", "Kender", "Kenderspeak", "Kharoliano",
         "Kotiano", "Kuo-Toa", "Língua da Sargeta", "Linguagem de sinais Drow", "Malaugrym", "NeraKês", "Nezumi",
         "Nordmaariano", "Ogro", "Orc", "Patterna", "Sahuagin", "Saifhum", "Silvestre", "Slaad", "Solamnico",
         "Subterrâneo", "Suelita antigo", "Terran", "Terrena", "Vanariano", "Vistana", "Xorn", "Yuan-ti"});
    return l;
}

// Le does not check stored races against this list, so a race outside it survives loading and
// saving.
const QStringList &Racas()
{
    static const QStringList l = CidadeLista(
        {"Anão", "Elfo", "Gnomo", "Halfling", "Humano", "Meio-Elfo", "Meio-Orc", "Outras", "Aarakocra", "Aasimar",
         "Alaghi", "Arconte", "Azer", "Bariaur", "Bugbear", "Bullywug", "Centauro", "Choldrith", "Derro",
         "Devorador de Mentes", "Doppelganger", "Dragoniano", "Dragontino", "Drow", "Fada", "Gárgula", "Genasi da Água",
         "Genasi da Terra", "Genasi do ar", "Genasi do Fogo", "Gigante", "Githyanki", "Githzerai", "Gnoll", "Goblin",
         "Grimlock", "Hengeyokai", "Homem-escorpião", "Hybsil", "Janni", "Kobold", "Kuo-Toa", "Lagarto Ígneo",
         "Locathah", "Malaugrym", "Meazel", "Minotauro", "Ogro", "Orc", "Pixie", "Povo do Mar", "Povo Lagarto",
         "Povo-Espírito", "Quitina", "Rakshasa", "Robgoblin", "Sahuagin", "Salamandra", "Sátiro", "Shalarin", "Siv",
         "Slaad", "Tanarukk", "Tiefling", "Troglodita", "Troll", "Vanara", "Vistani", "Wemic", "Xill", "Yuan-ti"});
    return l;
}

// One row per key of the Geral section: the key, the label for the text of changes, and the list
// its value must come from. A null label means changes go unlogged, a null list means free text.
// The row order is also the order in which Grava writes the keys and logs their changes.
const QList<TChave> &Chaves()
{
    static const QList<TChave> c{
        {"Tipo", "Tipo de ", &CidadeTipos()},
        {"Imagem", "Imagem de ", nullptr},
        {"Link", "Link de ", nullptr},
        {"Titulo", "Titulo de ", nullptr},
        {"Mundo", nullptr, nullptr},
        {"Continente", "Continente de ", nullptr},
        {"Referência", "Referência de ", nullptr},
        {"Zona", "Zona de ", &CidadeAtual::Zonas()},
        {"Hemisfério", "Hemisfério de ", &CidadeAtual::Hemisferios()},
        {"Vegetação", "Vegetação de ", &CidadeAtual::Vegetacoes()},
        {"Ambiente", "Ambiente de ", &CidadeAtual::Ambientes()},
        {"Altitude", "Altitude de ", nullptr},
        {"População", "População de ", nullptr},
        {"Dinheiro", "Dinheiro de ", nullptr},
        {"Economia", "Economia de ", &Economias()},
        {"Poder", "Poder Central de ", &Poderes()},
        {"Oculto", "Poder Oculto de ", &Ocultos()},
        {"Tendência", "Tendência do Poder de ", &Tendencias()},
        {"Compartilhamento", "Compartilhamento de ", &Locais::Compartilhamentos()},
    };
    return c;
}

// Builds the city from the store without changing the store. `comumDaLinha` is the sharing number
// of the city's row, used only when the document has no sharing key; it is clamped to 0..3, so 7
// counts as 3.
TCidade Le(const IniStore &s, int comumDaLinha)
{
    TCidade c;
    const QString geral = QStringLiteral("Geral");
    c.nome = s.doc.value(geral, QStringLiteral("Nome"));
    for (const TChave &k : Chaves()) {
        const QString chave = QString::fromUtf8(k.chave);
        QString v = s.doc.value(geral, chave);
        // A document without its sharing shows the row's own, never "everyone may change it".
        if (chave == QLatin1String("Compartilhamento") && !s.doc.keys(geral).contains(chave))
            v = Locais::Compartilhamentos().value(qBound(0, comumDaLinha, 3));
        // A stored choice takes the list's own spelling here, and one that the list lacks becomes
        // "".
        c.geral.insert(chave, CidadeNaLista(k.lista, v));
    }
    const QString racas = QStringLiteral("Raças");
    for (int i = 0; i < CidadeQtde(s, racas); ++i) {
        const QString linha = s.doc.value(racas, QString::number(i));
        // Only the first "|" splits: "Elfo|20|x" gives "Elfo" and "20|x", and a row without a bar
        // gets an empty second part.
        c.racas << qMakePair(linha.section(QLatin1Char('|'), 0, 0), linha.section(QLatin1Char('|'), 1));
    }
    // A language outside the list is kept as it is (the combo's free first slot shows it).
    c.idioma = s.doc.value(racas, QStringLiteral("Idioma"));
    c.placas = s.doc.value(racas, QStringLiteral("Placas"));
    // Both sections are plain numbered lists, so one loop fills them through pointers into `c`.
    for (const auto &[secao, lista] : {qMakePair(QStringLiteral("Templos"), &c.templos),
                                       qMakePair(QStringLiteral("Organizações"), &c.organizacoes)})
        for (int i = 0; i < CidadeQtde(s, secao); ++i)
            *lista << s.doc.value(secao, QString::number(i));
    const QString pdm = QStringLiteral("PDM");
    for (int i = 0; i < CidadeQtde(s, pdm); ++i) {
        QStringList campos = s.doc.value(pdm, QString::number(i)).split(QLatin1Char('|'));
        // Each row ends up with exactly four fields, so code that indexes them needs no size
        // check: "a|b" is padded with two empty ones, and a fifth field is dropped.
        while (campos.size() < 4)
            campos << QString();
        c.pdm << campos.mid(0, 4);
    }
    return c;
}

// Writes the city into the store and returns the changes as text, empty when no logged value
// differs. Geral is updated key by key, so its other keys stay, while the numbered sections are
// erased and rebuilt. The name is written but not logged here.
QString Grava(IniStore &s, const TCidade &c)
{
    QString alteracoes;
    const QString geral = QStringLiteral("Geral");
    CidadeG(s, geral, QStringLiteral("Nome"), c.nome);
    for (const TChave &k : Chaves()) {
        const QString chave = QString::fromUtf8(k.chave);
        const QString novo = CidadeNaLista(k.lista, c.geral.value(chave));
        // A choice without selection writes "" and is no change of the user's; the region
        // is a choice too, among the world's regions.
        const bool escolha = k.lista || chave == QLatin1String("Continente");
        // The old value is read from the store here, so this must come before the write below.
        // Emptying a free text is logged, emptying a choice is stored silently.
        if (!(escolha && novo.isEmpty()))
            CidadeLog(alteracoes, k.rotulo, s.doc.value(geral, chave), novo);
        CidadeG(s, geral, chave, novo);
    }
    CidadeSeparador(s, geral);

    const QString racas = QStringLiteral("Raças");
    // Both old values are taken before the section is erased; read afterwards they would be gone,
    // and the comparison below would have nothing to compare with.
    const QString idiomaAntes = s.doc.value(racas, QStringLiteral("Idioma"));
    const QString placasAntes = s.doc.value(racas, QStringLiteral("Placas"));
    Uteis::MemIniOp(s, QStringLiteral("E"), racas, QString());
    CidadeG(s, racas, QStringLiteral("QTDE"), QString::number(c.racas.size()));
    // Bars in the second part do no harm, since Le splits at the first one only.
    for (int i = 0; i < c.racas.size(); ++i)
        CidadeG(s, racas, QString::number(i), c.racas[i].first + QLatin1Char('|') + c.racas[i].second);
    CidadeLog(alteracoes, "Idioma Falado de ", idiomaAntes, c.idioma);
    CidadeG(s, racas, QStringLiteral("Idioma"), c.idioma);
    CidadeLog(alteracoes, "Idioma em Placas de ", placasAntes, c.placas);
    CidadeG(s, racas, QStringLiteral("Placas"), c.placas);
    CidadeSeparador(s, racas);

    // Each section is erased before its new count and rows, so a shorter list leaves no old rows
    // behind.
    for (const auto &[secao, lista] : {qMakePair(QStringLiteral("Templos"), &c.templos),
                                       qMakePair(QStringLiteral("Organizações"), &c.organizacoes)}) {
        Uteis::MemIniOp(s, QStringLiteral("E"), secao, QString());
        CidadeG(s, secao, QStringLiteral("QTDE"), QString::number(lista->size()));
        for (int i = 0; i < lista->size(); ++i)
            CidadeG(s, secao, QString::number(i), lista->at(i));
        CidadeSeparador(s, secao);
    }
    // Erased first: no key of a longer earlier list stays past QTDE.
    const QString pdm = QStringLiteral("PDM");
    Uteis::MemIniOp(s, QStringLiteral("E"), pdm, QString());
    CidadeG(s, pdm, QStringLiteral("QTDE"), QString::number(c.pdm.size()));
    // At most four fields are joined, the same number Le takes back.
    for (int i = 0; i < c.pdm.size(); ++i)
        CidadeG(s, pdm, QString::number(i), c.pdm[i].mid(0, 4).join(QLatin1Char('|')));
    return alteracoes;
}

// Type, region and title in one line, such as "Vila em Norte - Porto Velho"; an empty region or
// title drops out together with its joining text.
QString Resumo(const TCidade &c)
{
    QString r = c.geral.value(QStringLiteral("Tipo"));
    const QString regiao = c.geral.value(QStringLiteral("Continente"));
    const QString titulo = c.geral.value(QStringLiteral("Titulo"));
    if (!regiao.isEmpty())
        r += QStringLiteral(" em ") + regiao;
    if (!titulo.isEmpty())
        r += QStringLiteral(" - ") + titulo;
    return r;
}

// Packs both texts into the single DESCRICAO column. Both tags are written even around empty text,
// and LeDescricao takes them apart by the same names.
QString Descricao(const QString &historia, const QString &legais)
{
    return QStringLiteral("<HST>") + historia + QStringLiteral("</HST><LEG>") + legais + QStringLiteral("</LEG>");
}

QPair<QString, QString> LeDescricao(const QString &descricao)
{
    return qMakePair(Uteis::GetTag(descricao, QStringLiteral("HST")), Uteis::GetTag(descricao, QStringLiteral("LEG")));
}

}

#include "Consulta.h"
#include "ServerCall.h"

namespace Cidade {

// Takes its argument by value because the name may be altered before saving; the caller learns the
// final one from `nome` in the result.
TSalva Salvar(TSalvar s)
{
    TSalva r;
    const bool proprio = s.dono == s.usuario;
    try {
        // Another place of the world with the name: the first free "_n", before anything is written.
        const qint64 mundo = Uteis::IdValido(s.idMundo).value_or(0);
        // An id that is not valid counts as 0 and is passed on as "0" below.
        const qint64 proprioId = Uteis::IdValido(s.idCidade).value_or(0);
        // True when another place of the same world has the name. The city's own row is left out,
        // so saving it again does not rename it.
        const auto usado = [&](const QString &n) {
            return Uteis::RecordCount(Uteis::SelectRows(
                       QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("ID"),
                       QStringLiteral("ID_MUN = ") + QString::number(mundo) + QStringLiteral(" and ID <> ") +
                           QString::number(proprioId) + QStringLiteral(" and NOME = '") + Uteis::StripQuotesCommas(n) +
                           QLatin1Char('\''),
                       QStringLiteral("1"))) > 0;
        };
        // Quotes and commas go first, so the name that is tested is the one that is stored. This
        // has to precede Grava, which writes the name into the document.
        s.cidade.nome = Mundo::NomeLivre(Uteis::StripQuotesCommas(s.cidade.nome), usado);
        r.nome = s.cidade.nome;
        IniStore &store = Uteis::Store(Uteis::Doc::Cidade);
        // The store is changed before the server answers, so it keeps the new values even when the
        // save fails.
        const QString alteracoes = Grava(store, s.cidade);
        QString campos;
        QStringList valores;
        // `campos` and `valores` are matched by position, so a column and its value must be added
        // at the same place in both.
        if (proprio) {
            campos = QStringLiteral("ID_USU,ID_CMP,ID_MUN,NOME,TIPO,COMUM,RESUMO,DESCRICAO");
            valores = {s.dono, s.campanha, QString::number(mundo), s.cidade.nome, QStringLiteral("Cidade"),
                       QString::number(s.comum), Resumo(s.cidade), Descricao(s.historia, s.legais)};
        } else {
            // Another user's save keeps the city's campaign, name, kind and sharing.
            campos = QStringLiteral("RESUMO,DESCRICAO");
            valores = {Resumo(s.cidade), Descricao(s.historia, s.legais)};
        }
        // A blank coordinate leaves its column out of the save instead of sending an empty value.
        // Otherwise a decimal comma becomes a point: "12,5" is sent as "12.5".
        for (const auto &[coluna, valor] : {qMakePair(QStringLiteral("LONGITUDE"), s.longitude),
                                            qMakePair(QStringLiteral("LATITUDE"), s.latitude)})
            if (!valor.trimmed().isEmpty()) {
                campos += QLatin1Char(',') + coluna;
                valores << QString(valor).replace(QLatin1Char(','), QLatin1Char('.'));
            }
        const Locais::TGravacao g =
            Locais::Grava(proprioId ? QString::number(proprioId) : QStringLiteral("0"), QStringLiteral("Cidade"), campos,
                          valores, proprio, alteracoes);
        r.ok = g.ok;
        r.idCidade = g.id;
        r.erro = g.erro;
    } catch (const std::exception &e) {
        // Reached before `ok` is taken from the server's result, so the caller gets the message in
        // `erro`; `nome` may already be set.
        r.erro = QString::fromUtf8(e.what());
    }
    return r;
}

}
