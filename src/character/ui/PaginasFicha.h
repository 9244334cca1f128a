#pragma once
// The sheet form's side of the page frame: the form as IJanelaPaginas, and the services
// that build the three pages from the open character.
//
//   auto janela = std::make_unique<TJanelaPaginasFicha>(*FrmFichas);
//   TQuadroPaginas quadro(*janela, FrmFichas->Retornos(), PaginasFicha::Servicos(*FrmFichas));

#include "FontesPaginas.h"
#include "QuadroPaginas.h"

class TFrmFichas;

class TJanelaPaginasFicha : public IJanelaPaginas {
public:
    explicit TJanelaPaginasFicha(TFrmFichas &form) : m_f(form) {}
    void Status(const QString &texto) override;
    void Cobre() override;
    void Alarga() override;
    void Mostra(const QString &html, const QList<QUrl> &imagens) override;
    void Descobre() override;
    void Continuar(int tag) override;
    void EscondeContinuar() override;
    void Erro(const QString &mensagem) override;

private:
    TFrmFichas &m_f;
};

namespace PaginasFicha {

// Pages built from the open character; the recalculations, Config.ini and the page the
// character window asked for reached through the form.
TServicosPaginas Servicos(TFrmFichas &form);

// Where the back and detailed pages read: the query facade and the open items form.
TFontesPaginas Fontes();
// Tests put their fake rows here; empty, the pages read through the query facade.
std::function<TFontesPaginas()> &FontesSubstitutas();

// The page of that name for the open character; nullptr for an unknown name.
std::unique_ptr<TPaginaFicha> Cria(const QString &nome);

}
