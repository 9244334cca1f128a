#pragma once
// The listing conditions of the rules browser's list page, kind by kind, from the state
// of the filter panels to the query (schema, table, columns, condition). Values from the
// panels and from look-ups are written by the program as quoted literals or whole
// numbers, and the typed search text is one quoted literal, so nothing typed or chosen
// can change the statement.

#include <QString>

namespace Descricoes {

// One combo box: its index (-1 none, 0 the "Todas"/"Todos" item) and its text.
struct TEscolha {
    int indice = -1;
    QString texto;

    bool Definida() const { return indice > 0; }
    static TEscolha De(int i, const QString &t) { return {i, t}; }
};

// The panels of the list page as the listing reads them (control names of the form).
struct TPainelLista {
    QString EdtContendo;
    // Kind 0.
    TEscolha CmbACOSub;
    // Kind 1.
    TEscolha CmbARMBase, CmbARMCla, CmbARMTipo, CmbARMMrg, CmbARMDec, ComARMDano, CmbARMCat;
    // Kind 2.
    bool RbCar = false, RbDef = false, BbOfc = false, RbFam = false;
    // Kind 3.
    TEscolha ComCLAEX, ComCLATp, ComCLAConj, ComCLAAtrib, ComCLATal, ComCLAFort, ComCLARef, ComCLAVon, ComCLABBA,
        ComCLAPrc, ComCLADV;
    // Kind 4.
    TEscolha CmbDIVTen1, CmbDIVTen2, CmbDIVTenC, CmbDIVArm, CmbDIVPlan, CmbDIVRac, CmbDIVCla, CmbDIVDom;
    // Kind 7.
    TEscolha CmbHABTipo;
    // Kind 8.
    TEscolha CmbItemCla, CmbItemEsp, CmbARDMax, CmbARDBON;
    bool RdItemMAG = false, RdItemNAT = false;
    // Kinds 9 and 17.
    TEscolha CmbMAGFil, CmbMAGEsc, CmbMAGEle, CmbMAGCla, CmbMAGNV, CmbMAGTst, CmbMAGRM, CmbMAGAlcance;
    bool RbCompMagT = false, RbCompMagNT = false;
    bool Chk_V = false, Chk_G = false, Chk_M = false, Chk_F = false, Chk_FD = false, Chk_XP = false;
    // Kind 10.
    TEscolha CmbMANTipo, CmbMANEsc, CmbMANFor, CmbMANAlcance;
    // Kinds 13 and 18.
    TEscolha CmbRACTP, CmbRACNep, CmbRACNepVal, ComRacTend1, ComRacTend2, ComRacTendF, CmbRacHAB;
    bool RbRacT = false, RbRacNT = false;
    bool ChkRacRD = false, ChkRacRM = false, ChkRacVoo = false, ChkRacEsl = false, ChkRacNat = false,
         ChkRacCA_NAT = false, ChkRacCla = false;
    // Kind 16.
    TEscolha CmbPLNTP, CmbPLNTen, CmbPLNGra, CmbPLNTmp;
    // Kind 19.
    TEscolha CmbTALTp;
};

// What the listing reads from the open campaign.
struct TContextoLista {
    // Allowed source ids ("" = every source), already reduced to whole numbers.
    QString fontes;
    // The campaign's bans, for the pickers.
    QString banArm, banCla, banTal;
    bool mundanos = true;

    // From Campanha(), each list through Uteis::ListaInteiros.
    static TContextoLista DaCampanha();
};

// The character a picker works for, read from the character state; a fake in tests.
class IPersonagemLista {
public:
    virtual ~IPersonagemLista() = default;
    // Comma list of "SIM", "COM", "EXO" and single weapon ids.
    virtual QString WeaponProficiencies() const = 0;
    // Comma list of the character's feat ids.
    virtual QString CharacterFeats() const = 0;
};
// The installed character; nullptr (no proficiencies, no feats) until one is installed.
IPersonagemLista *PersonagemLista();
void DefinirPersonagemLista(IPersonagemLista *p);

// What a picker adds to the listing; all empty while browsing.
struct TEscolhaLista {
    QString pickKind;
    QString pickTargetForm;
    QString pickItemFilter; // the request's item condition, already rendered
    bool ChkPre = false, ChkCustom = false, ChkUsar = false;
    QString ouro;           // the items form's gold text
    bool comprando = false; // the items form is buying
    QString proficiencias;  // WeaponProficiencies
    QString talentos;       // CharacterFeats
    QString condicaoTalentos; // the level form's feat condition (" and ID in (…)")
    QString classes;          // the level form's qualifying class ids

    bool Escolhendo() const { return !pickKind.isEmpty(); }
};

struct TConsultaLista {
    QString banco;   // "dados", or "comum" for kind 2 (on the server)
    QString tabela;
    QString colunas; // "F1" or "F1,F2"
    QString condicao;
    bool Valida() const { return !tabela.isEmpty(); }
};

// " or BUSCA like '%texto sem acentos%'"; empty when the trimmed text is empty.
QString ClausulaBusca(const QString &contendo);
// " and ( A like '%t%' or B like '%t%'" + the search clause + ")"; empty without text.
QString CondicaoTexto(const QStringList &colunas, const QString &contendo);
// " and ID_FON in (fontes)"; empty when every source is allowed.
QString ParteFontes(const TContextoLista &ctx);
// "coalesce(ID_FON,0) > 0" with no book chosen, else "ID_FON = 0<id>".
QString ParteFonte(int indiceFonte, const QString &livro);
// " and ID_FON in (<ids of the setting's books>,999)"; empty with no setting chosen.
QString ParteCenario(int indiceCenario, const QString &cenario);

// The fixed condition of a kind (it also limits the kind's source list).
QString CondicaoDoTipo(int tipo);
// Schema and table of a kind; an empty table for kind 20 and unknown kinds.
TConsultaLista ConsultaBaseDoTipo(int tipo);
// The kind's conditions appended after the source and setting parts, and its query.
TConsultaLista ConsultaDoTipo(int tipo, const TPainelLista &p, const TContextoLista &ctx,
                             const TEscolhaLista &esc = {});

// " and Valor < 1234.50" from the gold text; 999999 when it is not a number.
QString CondicaoOuro(const QString &ouro);
// One group: the simple, common and exotic classes, or one of the weapon ids; empty
// without proficiencies.
QString CondicaoProficiencia(const QString &lista);
// The item clauses of an items or weapons picker with the campaign's sources.
QString CondicaoFontesItens(const TContextoLista &ctx);

// The prestige-class patterns added for a base class ("" when it has none).
QString ExtraPrestigio(const QString &classeBase);
// A condition that no row meets: what a look-up that finds nothing gives.
QString NadaConfere();

}
