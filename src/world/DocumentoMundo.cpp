/*
 * Turns a world's stored document into editor values and back, driven by one table of keys that
 * fixes section, control, defaults, label and write order. Loading gives each key its text or
 * default and filters it through its choice list, so the catalogue must be read first. Writing
 * compares with the stored text to build the change list, which the caller then hands to the save:
 * row first, document second, log last. Rights, free names, deletion and the choice of the
 * campaign's world stand beside this path.
 */
#include "DocumentoMundo.h"

#include "Conexao.h"
#include "Consulta.h"
#include "ServerCall.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>

namespace Locais {

// The position in this list is the COMUM number itself: MundoPadrao picks the text by index.
// Reordering the entries would change what the stored rows mean, and an added one also needs the
// upper bound 3 there raised.
const QStringList &Compartilhamentos()
{
    static const QStringList l{QStringLiteral("Não - Somente na Minha Campanha"),
                               QStringLiteral("Sim - Mas só Eu posso Alterar"),
                               QStringLiteral("Sim - E Administradores podem Alterar"),
                               QStringLiteral("Sim - E Todos podem Alterar")};
    return l;
}

}

namespace Locais {

// The row goes first because a new place gets its id from it, and both the document and the log
// are filed under that id. A failure comes back in erro with ok false, but undoes no earlier step:
// when the log call throws, the row and the document have already been sent.
TGravacao Grava(const QString &id, const QString &tipo, const QString &campos, const QStringList &valores,
                bool proprio, const QString &alteracoes)
{
    TGravacao r;
    try {
        const int novo = Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("local"), id, campos, valores);
        // Only id "0" takes the number the server answers; any other id is kept as given, so an
        // update goes on under the id it came with.
        r.id = id.trimmed() == QLatin1String("0") ? QString::number(novo) : id;
        if (!Uteis::IdValido(r.id)) {
            r.erro = QStringLiteral("o servidor não devolveu o local gravado");
            return r;
        }
        if (!Uteis::GravaLocal(r.id, tipo)) {
            r.erro = Uteis::FalhaGravacao();
            return r;
        }
        // The owner's own changes are not logged, and an empty change list makes no server call.
        if (!proprio && !alteracoes.isEmpty())
            Uteis::ServerCall(QStringLiteral("RegistrarAlteracoes"), {r.id, alteracoes});
        // Set last, so ok means that every step that applied went through.
        r.ok = true;
    } catch (const std::exception &e) {
        r.erro = QString::fromUtf8(e.what());
    }
    return r;
}

}

namespace Mundo {

namespace {

// The literals are UTF-8, so they are decoded as such; the accented names must equal the stored
// texts for the exact comparison in NaLista.
QStringList MundoLista(std::initializer_list<const char *> itens)
{
    QStringList l;
    for (const char *i : itens)
        l << QString::fromUtf8(i);
    return l;
}

// A null literal gives an empty string, which lets the table's null defaults pass through here
// without a test.
QString MundoS(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

// Reports through tem whether the key exists, since the text alone cannot tell a key stored empty
// from one that is absent. Carrega and Grava depend on the difference: only an absent key takes a
// default. Names are compared folded by IniDocument::fold.
QString MundoLe(const IniStore &store, const QString &secao, const QString &chave, bool *tem)
{
    const QStringList chaves = store.doc.keys(secao);
    *tem = false;
    for (const QString &k : chaves)
        if (IniDocument::fold(k) == IniDocument::fold(chave))
            *tem = true;
    return store.doc.value(secao, chave);
}

}

const QList<TChave> &Chaves()
{
    // Grava writes in this order, so the [Geral] keys stay together with Divindade as their last:
    // its row is where the separator is written. A choice's default must be spelled exactly as in
    // its list or NaLista blanks it. A null loading default means that MundoPadrao computes it, or
    // that there is none to compare with when logging.
    static const QList<TChave> c{
        {"Geral", "Imagem", "EdtMunImg", TLista::Texto, "", "", "Imagem de "},
        {"Geral", "Link", "EdtMunLink", TLista::Texto, "", "", "Link de "},
        {"Geral", "Plano", "CmbMunPLN", TLista::Planos, "Plano Material", "Plano Material", "Plano de "},
        {"Geral", "Cenário", "CmbMunCen", TLista::Cenarios, nullptr, nullptr, "Cenário de "},
        {"Geral", "Tendência", "CmbMunTEN", TLista::Tendencias, "Neutro [suave]", "Neutro [suave]", "Tendência de "},
        {"Geral", "Magia", "CmbMunMAG", TLista::Magias, "Normal", "Normal", "Magias de "},
        {"Geral", "Planteão", "CmbMunPlan", TLista::Panteoes, nullptr, nullptr, "Planteão de "},
        {"Geral", "Divindade", "CmbMunDIV", TLista::Divindades, "", "", "Divindade de "},
        {"Tecnicos", "Gravidade_Tipo", "CmbMunGravT", TLista::GravidadeTipos, "Normal", "Normal", "Gravidade de "},
        {"Tecnicos", "Gravidade_Força", "CmbMunGravF", TLista::GravidadeForcas, "9,80 m/s² (Terra)",
         "9,80 m/s² (Terra)", "Gravidade de "},
        {"Tecnicos", "Temperatura_Mínima", "EdtMunMin", TLista::Texto, "-80", "-80", "Temperatura Mínima de "},
        {"Tecnicos", "Temperatura_Máxima", "EdtMunMax", TLista::Texto, "50", "50", "Temperatura Máxima de "},
        {"Tecnicos", "Estaçoes", "CmbMunEst", TLista::Estacoes, "Definidas", "Definidas", "Estaçoes de "},
        {"Tecnicos", "Tempo", "CmbMunTmp", TLista::Tempos, "Normal", "Normal", "Tempo de "},
        {"Tecnicos", "Horas_Dia", "EdtMunHD", TLista::Texto, "24", "24", "Horas no Dia de "},
        {"Tecnicos", "Dias_Semana", "EdtMunDS", TLista::Texto, "7", "7", "Dias na Semana de "},
        {"Tecnicos", "Semanas_Mes", "EdtMunSM", TLista::Texto, "4,35", "4,35", "Semanas no Més de "},
        {"Tecnicos", "Dias_Mes", "EdtMunDM", TLista::Texto, "30", "30", "Dias no Més de "},
        {"Tecnicos", "Meses_Ano", "EdtMunMA", TLista::Texto, "12", "12", "Meses no Ano de "},
        {"Tecnicos", "Dias_Ano", "EdtMunDA", TLista::Texto, "365,25", "365,25", "Dias no Ano de "},
        {"Tecnicos", "Oxigênio", "EdtMunOxi", TLista::Texto, "21%", "21%", "Oxigênio de "},
        {"Tecnicos", "Nitrogênio", "EdtMunNit", TLista::Texto, "78%", "78%", "Nitrogênio de "},
        {"Tecnicos", "Outros_Gases", "EdtMunOG", TLista::Texto, "1%", "1%", "Outros Gases de "},
        {"Tecnicos", "Ar_Venenoso", "CmbMunVnn", TLista::Venenoso, "Não", "Não", "Ar Venenoso de "},
        {"Tecnicos", "Porçao_de_Ýgua", "CmbMunAgua", TLista::Aguas, "1/3", "1/3", "Porção de Ýgua de "},
        {"Tecnicos", "Compartilhamento", "CmbMunComum", TLista::Compartilhamento, nullptr,
         "Sim - Mas só Eu posso Alterar", nullptr},
    };
    return c;
}

// The pointer leads into the static table and stays valid for the whole run. An unknown control
// gives null, so test the result before using it.
const TChave *Chave(const QString &controle)
{
    for (const TChave &c : Chaves())
        if (controle == QLatin1String(c.controle))
            return &c;
    return nullptr;
}

// "Plano Material" must stay in this list, as it is the default both for loading and for a new
// world.
const QStringList &Planos()
{
    static const QStringList l = MundoLista(
        {"A Árvore dos Mundos", "A Cúpula da Criação", "A Morada dos deuses", "A Terra dos Mortos",
         "Abençoados Campos do Elíseo", "Arco Celestial da jornada diurna do sol", "As Doze Horas da Noite",
         "Camadas Infinitas do Abismo", "Campo de Batalha Infernal do Aqueronte", "Campos Elísios ou Campos da Paz",
         "Caos Eternamente Mutável do Limbo", "Clareiras Olímpicas de Arbórea", "Cosmologia Alternativa",
         "Desertos Cinzentos de Hades", "Domínio Concordante das Terras Exteriores", "Domínios Heróicos de Ysgard",
         "Espaço", "Eternidade Gélida da Geena", "Florestas das terras Selvagens", "Montanha do Olimpo",
         "Mundo dos Espíritos", "Nirvana Tecnológico de Mecânus", "Nove Infernos de Baator", "O consenso dos deuses",
         "O Mundo Espiritual", "O Plano Vivo", "O Vale Oculto", "Os Olhos do Céu", "Paraísos Gêmeos de Bitopia",
         "Plano Astral", "Plano da Energia Negativa", "Plano da Energia Positiva", "Plano das Sombras",
         "Plano de Energia Temporal", "Plano dos Espelhos", "Plano Elemental da Água", "Plano Elemental da Madeira",
         "Plano Elemental da Terra", "Plano Elemental do Ar", "Plano Elemental do Fogo", "Plano Elemental do Frio",
         "Plano Etéreo", "Plano Material", "Profundezas Ecoantes do Pandemônio", "Profundezas Tártaras de Carcere",
         "Reino Exterior", "Reinos Pacíficos de Arcádia", "Sete Paraísos Escalonados de Celéstia",
         "Terra de luzes suaves e desejos cruéis"});
    return l;
}

const QStringList &Tendencias()
{
    static const QStringList l = MundoLista(
        {"Bom[forte]", "Bom [suave]", "Caótico e Bom [forte]", "Caótico e Bom [suave]", "Caótico [forte]",
         "Caótico [suave]", "Caótico e Mau [forte]", "Caótico e Mau [suave]", "Leal e Bom [forte]",
         "Leal e Bom [suave]", "Leal [forte]", "Leal [suave]", "Leal e Mau [forte]", "Leal e Mau [suave]",
         "Mau [forte]", "Mau [suave]", "Neutro [forte]", "Neutro [suave]"});
    return l;
}

const QStringList &Magias()
{
    static const QStringList l = MundoLista({"Normal", "Ativada", "Confusa", "Restrita", "Ativada/Restrita", "Nula"});
    return l;
}

// These texts are compared as they stand with those in stored documents, so respelling one would
// make the documents that hold it load without a selection.
const QStringList &GravidadeTipos()
{
    static const QStringList l = MundoLista(
        {"Direcional Objetiva", "Direcional Subjetiva", "Inesistente", "Leve", "Normal", "Pesada"});
    return l;
}

const QStringList &GravidadeForcas()
{
    static const QStringList l = MundoLista(
        {"0 (Nula - Espaço)", "1,6 m/s² (Lua)", "3,7 m/s² (Marte)", "4,9 m/s² (Metade da Terra)",
         "8,87 m/s² (Vênus)", "9,80 m/s² (Terra)", "14,7 m/s² (1,5 x Terra)", "19,6 m/s² (2 x Terra)",
         "24,79 m/s² (Júpiter)"});
    return l;
}

const QStringList &Estacoes()
{
    static const QStringList l = MundoLista({"Amenas", "Definidas", "Extremas", "Sem Estações"});
    return l;
}

const QStringList &Tempos()
{
    static const QStringList l = MundoLista({"Atemporal", "Erratico e Atemporal", "Fluido", "Normal"});
    return l;
}

const QStringList &Venenoso()
{
    static const QStringList l = MundoLista({"Sim", "Não"});
    return l;
}

const QStringList &Aguas()
{
    static const QStringList l = MundoLista({"Sem Água", "1/10", "1/9", "1/8", "1/7", "1/6", "1/5", "1/4", "1/3",
                                              "1/2", "4/10", "6/10", "7/10", "8/10", "9/10", "Sem Terra"});
    return l;
}

// Most lists are fixed, but settings, pantheons and deities come from the catalogue passed in, so
// their content depends on what the caller loaded. Texto answers an empty list, the same as an
// empty catalogue would.
QStringList Lista(TLista l, const TCatalogo &c)
{
    switch (l) {
    case TLista::Texto: return {};
    case TLista::Planos: return Planos();
    case TLista::Cenarios: return c.cenarios;
    case TLista::Tendencias: return Tendencias();
    case TLista::Magias: return Magias();
    case TLista::Panteoes: return c.panteoes;
    case TLista::Divindades: return c.divindades;
    case TLista::GravidadeTipos: return GravidadeTipos();
    case TLista::GravidadeForcas: return GravidadeForcas();
    case TLista::Estacoes: return Estacoes();
    case TLista::Tempos: return Tempos();
    case TLista::Venenoso: return Venenoso();
    case TLista::Aguas: return Aguas();
    case TLista::Compartilhamento: return Locais::Compartilhamentos();
    }
    return {};
}

QString NaLista(TLista l, const TCatalogo &c, const QString &valor)
{
    // Free text must leave before the lookup: its list is empty, so every typed text would
    // otherwise turn into "".
    if (l == TLista::Texto)
        return valor;
    // The match is exact, case and spaces included: "Neutro [suave]" is kept, while "neutro
    // [suave]" becomes "".
    return Lista(l, c).contains(valor) ? valor : QString();
}

namespace {

// The catalogue's first setting and pantheon stand for the fixed defaults.
QString MundoPadrao(const TChave &k, const TCatalogo &c, bool novo, int comum)
{
    // value(0) answers an empty string when the catalogue is empty, so a missing database leaves
    // the choice unselected.
    if (k.lista == TLista::Cenarios)
        return c.cenarios.value(0);
    if (k.lista == TLista::Panteoes)
        return c.panteoes.value(0);
    // A stored document without a sharing choice follows its row, clamped to the list: COMUM 2
    // gives "Sim - E Administradores podem Alterar", and 7 is taken as 3. A new world has no row
    // yet and uses the table's value.
    if (k.lista == TLista::Compartilhamento && !novo)
        return Locais::Compartilhamentos().value(qBound(0, comum, 3));
    return MundoS(novo ? k.novo : k.padrao);
}

}

// The default passes through NaLista like a stored text, so the result holds an entry for every
// control, empty where the list lacks the text. A key stored empty counts as present and stays
// empty.
TValores Carrega(const IniStore &store, const TCatalogo &c, int comumDaLinha)
{
    TValores v;
    for (const TChave &k : Chaves()) {
        bool tem = false;
        const QString lido = MundoLe(store, QString::fromUtf8(k.secao), QString::fromUtf8(k.chave), &tem);
        v.insert(QString::fromLatin1(k.controle),
                 NaLista(k.lista, c, tem ? lido : MundoPadrao(k, c, false, comumDaLinha)));
    }
    return v;
}

TValores Novo(const TCatalogo &c)
{
    TValores v;
    // The last argument is not used here: with novo true, the sharing choice comes from the table.
    for (const TChave &k : Chaves())
        v.insert(QString::fromLatin1(k.controle), NaLista(k.lista, c, MundoPadrao(k, c, true, 1)));
    return v;
}

// Changes only the store in memory; sending it is left to Salvar. The values should cover every
// control, because one missing from the map reads as "" and overwrites the stored text.
QString Grava(IniStore &store, const TValores &valores, const QString &nome, const QString &tipo)
{
    QString alteracoes;
    const QString geral = QStringLiteral("Geral"), tecnicos = QStringLiteral("Tecnicos");
    Uteis::MemIniOp(store, QStringLiteral("G"), geral, QStringLiteral("Nome"), nome);
    // An empty tipo leaves the stored Tipo as it is.
    if (!tipo.isEmpty())
        Uteis::MemIniOp(store, QStringLiteral("G"), geral, QStringLiteral("Tipo"), tipo);
    for (const TChave &k : Chaves()) {
        const QString secao = QString::fromUtf8(k.secao), chave = QString::fromUtf8(k.chave);
        const QString novo = valores.value(QString::fromLatin1(k.controle));
        bool tem = false;
        // Must be read before the write below, or old and new would always be equal and nothing
        // would be logged.
        const QString antigo = MundoLe(store, secao, chave, &tem);
        // A choice without selection is saved empty and is no change of the user's.
        const bool semSelecao = k.lista != TLista::Texto && novo.isEmpty();
        // A key the document lacked was shown with its default: only a change from that is the user's.
        const QString mostrado = tem ? antigo : MundoS(k.padrao);
        // With Horas_Dia absent and 30 entered, the loading default gives "Horas no Dia de 24 para
        // 30 | "; leaving 24 logs nothing, though the key is still written. An absent key with a
        // null default, such as Cenário, is not logged, as there is no old text to show.
        if (k.rotulo && !semSelecao && (tem || k.padrao) && mostrado != novo)
            alteracoes += QString::fromUtf8(k.rotulo) + mostrado + QStringLiteral(" para ") + novo + QStringLiteral(" | ");
        Uteis::MemIniOp(store, QStringLiteral("G"), secao, chave, novo);
        if (QLatin1String(k.chave) == QLatin1String("Divindade")) {
            Uteis::MemIniOp(store, QStringLiteral("D"), geral, QStringLiteral("-"));
            Uteis::MemIniOp(store, QStringLiteral("G"), geral, QStringLiteral("-"), QString::fromLatin1(kSeparador));
        }
    }
    return alteracoes;
}

// QTDE sets how many numbered lines are read; a missing or non-numeric count gives 0 and an empty
// list. Each line is brought to five fields: "a|b" gains three empty ones, and "a|b|c|d|e|" splits
// into six, of which the last is cut. A field must not contain "|" itself.
QList<QStringList> Regioes(const IniStore &store)
{
    QList<QStringList> r;
    const QString locais = QStringLiteral("Locais");
    const int n = store.doc.value(locais, QStringLiteral("QTDE")).toInt();
    for (int i = 1; i <= n; ++i) {
        QStringList campos = store.doc.value(locais, QString::number(i)).split(QLatin1Char('|'));
        while (campos.size() < 5)
            campos << QString();
        r << campos.mid(0, 5);
    }
    return r;
}

void GravaRegioes(IniStore &store, const QList<QStringList> &regioes)
{
    const QString locais = QStringLiteral("Locais");
    Uteis::MemIniOp(store, QStringLiteral("E"), locais, QString());
    Uteis::MemIniOp(store, QStringLiteral("G"), locais, QStringLiteral("QTDE"), QString::number(regioes.size()));
    for (int i = 0; i < regioes.size(); ++i) {
        QString linha;
        // Missing fields are written empty, so a line always carries five bars whatever the length
        // of the list given.
        for (int c = 0; c < 5; ++c)
            linha += regioes[i].value(c) + QLatin1Char('|');
        Uteis::MemIniOp(store, QStringLiteral("G"), locais, QString::number(i + 1), linha);
    }
    Uteis::MemIniOp(store, QStringLiteral("D"), locais, QStringLiteral("-"));
    Uteis::MemIniOp(store, QStringLiteral("G"), locais, QStringLiteral("-"), QString::fromLatin1(kSeparador));
}

// A blank owner matches nobody, not even a blank user. With COMUM 2, access 4 may edit and access
// 3 may not; with 0 or 1 only the owner may.
TDireitos Direitos(const QString &dono, const QString &usuario, int comum, int acesso)
{
    TDireitos d;
    d.proprio = !dono.trimmed().isEmpty() && dono.trimmed() == usuario.trimmed();
    d.editar = d.proprio || comum == 3 || (comum == 2 && acesso > 3);
    return d;
}

// Any kind other than "Plano" counts as "Mundo", and the search in the name respects case. "Plano
// Astral" stays as it is for a plane, but becomes "Mundo (Plano Astral)" for a world.
QString Rotulo(const QString &tipo, const QString &nome)
{
    const QString t = tipo == QLatin1String("Plano") ? QStringLiteral("Plano") : QStringLiteral("Mundo");
    return nome.contains(t) ? nome : t + QStringLiteral(" (") + nome + QLatin1Char(')');
}

QString NomeLivre(const QString &nome, const std::function<bool(const QString &)> &usado)
{
    if (!usado(nome))
        return nome;
    // The suffix is put on the original name each time: with "Terra" and "Terra_1" taken the
    // answer is "Terra_2". There is no upper limit, so usado must at some point answer false.
    for (int n = 1;; ++n) {
        const QString t = nome + QLatin1Char('_') + QString::number(n);
        if (!usado(t))
            return t;
    }
}

// Expects the document already written into the store by Grava, whose answer travels in
// s.alteracoes. Names and values are paired by position, so a column added to campos needs its
// value at the same place.
TSalvo Salvar(const TSalvar &s)
{
    const bool proprio = s.dono == s.usuario;
    QString campos;
    QStringList valores;
    if (proprio) {
        campos = QStringLiteral("ID_CMP,ID_USU,ID_CEN,NOME,TIPO,COMUM,RESUMO,DESCRICAO");
        valores = {s.campanha, s.dono, s.idCenario, s.nome, QStringLiteral("Mundo"), QString::number(s.comum),
                   s.resumo, s.descricao};
    } else {
        // Another user's save keeps the world's campaign, name and sharing.
        campos = QStringLiteral("ID_CEN,RESUMO,DESCRICAO");
        valores = {s.idCenario, s.resumo, s.descricao};
    }
    const Locais::TGravacao g = Locais::Grava(s.idMundo, QStringLiteral("Mundo"), campos, valores, proprio, s.alteracoes);
    return {g.ok, g.id, g.erro};
}

// An invalid id returns without calling the server and leaves erro empty, whereas a refusal by the
// server fills it.
TExclusao Excluir(const QString &idMundo, bool soVerificar)
{
    TExclusao r;
    const auto id = Uteis::IdValido(idMundo);
    if (!id)
        return r;
    QJsonArray args{QString::number(*id)};
    if (soVerificar)
        args << QStringLiteral("verificar");
    try {
        Uteis::ServerCall(QStringLiteral("ExcluirMundo"), args);
        r.ok = true;
    } catch (const std::exception &e) {
        r.erro = MotivoErro(e);
    }
    return r;
}

// Both ids must be valid before anything is sent. The result tells whether the campaign row was
// saved, nothing about the log.
bool DefinePrincipal(const QString &idCampanha, const QString &idMundo, const QString &nome)
{
    const auto cmp = Uteis::IdValido(idCampanha);
    const auto id = Uteis::IdValido(idMundo);
    if (!cmp || !id)
        return false;
    try {
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), QString::number(*cmp),
                          QStringLiteral("ID_MUN"), QStringList{QString::number(*id)});
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnMunPriClick: ") + MotivoErro(e));
        return false;
    }
    // A separate try, because the world is already set by now: a failed log entry is recorded as
    // an error and the answer stays true.
    try {
        Uteis::LogTurn(QString(), QStringLiteral("Definido Mundo Atual: ") + nome);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnMunPriClick: ") + MotivoErro(e));
    }
    return true;
}

}

#include "IBancoRegras.h"

namespace Mundo {

// A database error is swallowed, and the caller gets the names read up to then, possibly none.
QStringList Divindades(const QString &panteao)
{
    QStringList l;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT NOME FROM divindade WHERE PLANTEAO = ? ORDER BY NOME"));
        q.bind(1, panteao);
        while (q.step())
            l << q.texto(0);
    } catch (const std::exception &) {
    }
    return l;
}

// Both queries share one try, so a failure in the first skips the second as well.
TCatalogo LeCatalogo(const QString &panteao)
{
    TCatalogo c;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT CENARIO FROM cenario ORDER BY ID"));
        while (q.step())
            c.cenarios << q.texto(0);
        Sql::Comando p = Regras::Banco().Prepara(QStringLiteral(
            "SELECT PLANTEAO FROM (SELECT PLANTEAO FROM cenario UNION SELECT PLANTEAO FROM divindade) "
            "WHERE COALESCE(PLANTEAO, '') <> '' ORDER BY PLANTEAO"));
        while (p.step())
            c.panteoes << p.texto(0);
    } catch (const std::exception &) {
    }
    // The two fixed names are removed wherever the query sorted them and then appended, so each
    // appears once, at the end. This happens outside the try, so the pantheon list has at least
    // these two even without a database.
    c.panteoes.removeAll(QStringLiteral("Próprio"));
    c.panteoes.removeAll(QStringLiteral("Outros"));
    c.panteoes << QStringLiteral("Próprio") << QStringLiteral("Outros");
    // Without a given pantheon, the deities are those of the first one, the same that MundoPadrao
    // preselects.
    c.divindades = Divindades(panteao.isEmpty() ? c.panteoes.value(0) : panteao);
    return c;
}

}
