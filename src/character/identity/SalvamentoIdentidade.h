#pragma once
// Saving the identity page: the character row (name, status line, alignment letters,
// picture address and, unless every memo is blank, the background) in one write, the
// identity sections of the sheet, the character's [AjusteNivel] key in the campaign
// config, and a player's change log. The form gathers what it shows into
// TPaginaIdentidade, the session and the character into TContextoIdentidade.
//
//   TResultadoIdentidade r = SalvamentoIdentidade::Salvar(pagina, contexto, servicos);
//   if (r.estado == TResultadoIdentidade::Falhou) show(r.erro); ...
//
// A failed save leaves the sheet and config stores as they were and sends no change log.

#include "Historico.h"
#include "IniStore.h"
#include "RegrasIdentidade.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the page holds. Optional texts are written only when their combo has an item chosen.
struct TPaginaIdentidade {
    QString nome, apelido, idade, altura, peso, titulo, link, token;
    int sexo = -1, tamanho = -1, tendencia1 = -1, tendencia2 = -1;
    QString textoTendencia1, textoTendencia2; // "" when nothing is chosen
    std::optional<QString> sexualidade;
    QStringList caracteristicas = QStringList(3), defeitos = QStringList(3);
    QDate nascimento;
    std::optional<QString> corCabeloC, tipoCabeloC, corOlhosC, corPeleC;
    QString corCabeloE, tipoCabeloE, corOlhosE, corPeleE;
    std::optional<QString> divindade, organizacao, organizacao2;
    bool escolasVisiveis = false;
    QString escolaEspecial, escolaProibida1, escolaProibida2; // "" when none chosen
    QString modAjuste, modAjuste2, frmAjuste;
    std::optional<QString> modNivel, modNivel2, frmNivel;
    std::optional<QString> tipoForma; // "Desejo", "Metamorfose", "Objetos"; none checked: unchanged
    Tabela idiomas;                   // GridIDM, row 0 the heading
    Historico::TMemos memos;
    QString nep;                      // the advancement page's EdtNEP
    bool racaEscolhida = false;       // CmbRac has an item chosen
    bool modeloEscolhido = false;     // CmbMod has an item chosen
};

// The session and the character as loaded.
struct TContextoIdentidade {
    bool mestre = false;
    QString idCmp, idPer, usuario, nomeCampanha;
    QString resumo; // RESUMO of the record as loaded
    QString idRaca, nomeRaca, idModelo, idModelo2, idForma, dominios;
    Tabela classes; // class summary (ColResumoClasse), row 0 the heading
    int ajusteNivel = 0;
    int categoriaIdade = -1;
    QString tendenciaLei, tendenciaMoral; // the engine's alignment words
    bool racaAplicada = false;
};

struct TServicosIdentidade {
    IniStore *ficha = nullptr; // the character sheet
    IniStore *conf = nullptr;  // the campaign config
    // One write of columns of the character row, values as a list; a refusal throws.
    std::function<void(const QString &id, const QString &campos, const QStringList &valores)> ServerSave;
    std::function<void(const QString &tipo, const QString &id, const QString &texto)> SetaAcao;
    std::function<bool()> GravaFicha;
    std::function<void()> LerINI;
    std::function<bool()> GravaConf;
    std::function<void(const QString &idCmp, const QString &usuario, const QString &personagem,
                       const QString &texto)>
        LogCampaign;
    // Names of a race and a template by id, for the change log.
    std::function<QString(const QString &id)> NomeRaca;
    std::function<QString(const QString &id)> NomeModelo;
    std::function<void()> LimpaDetalhe; // the sheet's detail page rebuilt at its next show
};

struct TResultadoIdentidade {
    enum Estado { Salvo, Falhou };
    Estado estado = Salvo;
    QString erro;
    QString log;          // the change log (sent only for a player in a campaign)
    bool completo = false;
    QString alerta;       // the mandatory message when not complete
    bool passaNiveis = false; // complete after a race was applied: the levels page next
    QString resumo;       // the status line written
};

namespace SalvamentoIdentidade {

inline constexpr const char *Falha = "Falha ao salvar. Tente novamente.";

TResultadoIdentidade Salvar(const TPaginaIdentidade &p, const TContextoIdentidade &c, const TServicosIdentidade &s);

}
