// The controls of the custom-list page and of the list editor.
#include "layout/design.h"
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::createCustomListPage() {
  const Container parent = page(Page::CustomLists);
  cl0Canvas.Create(parent, {109, 111, 90, 70});
  cl0lbLists.Create(parent, {402, 183, 210, 199});
  cl0lbLists.RequireSelection();
  createAll(parent, cl0bnTop,
            {
                {{91, 193, 158, 20}, "Add new list"},
                {{91, 225, 162, 20}, "Edit selected list"},
                {{91, 263, 158, 20}, "Copy selected list"},
                {{91, 295, 162, 20}, "Delete selected list"},
            });
  SetTabOrder(inOrder(cl0bnTop, cl0lbLists));

  connect(cl0Canvas.Paint, this, &wndMain::cl0Canvas_Paint);
  connect(cl0lbLists.Change, this, &wndMain::cl0lbLists_Change);
  connect(cl0bnTop, &Button::Action, this, &wndMain::cl0bnTop_Action);
}

void wndMain::createListEditorPage() {
  const Container parent = page(Page::ListEditor);
  cl1Canvas.Create(parent, {377, 132, 100, 35});
  createAll(parent, cl1CanvasHeader, {{{331, 189, 100, 25}}, {{568, 189, 100, 25}}});
  createAll(parent, cl1cbVerbTypes,
            {
                {{80, 157, 120, 20}, " ER verbs"},
                {{80, 179, 120, 20}, " IR verbs"},
                {{80, 201, 120, 20}, " RE verbs"},
                {{80, 226, 120, 20}, " Common verbs"},
                {{80, 247, 120, 20}, " Less common"},
                {{80, 264, 120, 20}, " Uncommon"},
                {{80, 296, 120, 20}, " Regular verbs"},
                {{80, 328, 120, 20}, " Irregular verbs"},
                {{80, 390, 120, 20}, " Normal verbs"},
                {{80, 409, 120, 20}, " Reflexive verbs"},
            });
  createAll(parent, cl1lbVerbs, {{{242, 240, 210, 157}}, {{560, 240, 213, 157}}});
  for (Listbox& list : cl1lbVerbs) list.AllowSeveralRows();
  createAll(parent, cl1Text,
            {
                {{256, 409, 132, 20}, "Verbs to choose : 33"},
                {{582, 409, 126, 20}, "Verbs in list : 33"},
            });
  createAll(parent, cl1bnMove,
            {
                {{464, 224, 70, 35}, "Selected"},
                {{464, 271, 70, 35}, "All"},
                {{464, 318, 70, 35}, "Selected"},
                {{464, 352, 70, 35}, "All"},
            });
  cl1lblName.Create(parent, {116, 465, 100, 20}, "List name   ");
  vtEdit[Field::ListName].Create(parent, {219, 465, 80, 16});
  vtEdit[Field::ListName].LimitText(kMaxListNameLength);
  cl1bnSave.Create(parent, {560, 488, 130, 20}, "Save changes");
  cl1bnCancel.Create(parent, {495, 456, 235, 20}, "Return without saving changes");
  cl1bnSave.MakeDefault();
  SetTabOrder(inOrder(cl1cbVerbTypes, cl1lbVerbs.front(), cl1bnMove, cl1lbVerbs.back(),
                      vtEdit[Field::ListName], cl1bnCancel, cl1bnSave));

  connect(cl1Canvas.Paint, this, &wndMain::cl1Canvas_Paint);
  connect(cl1cbVerbTypes, &Button::Action, this, &wndMain::cl1cbVerbTypes_Action);
  connect(cl1lbVerbs, &Listbox::GotFocus, this, &wndMain::cl1lbVerbs_GotFocus);
  connect(cl1bnMove, &Button::Action, this, &wndMain::cl1bnMove_Action);
  connect(cl1bnSave.Action, this, &wndMain::cl1bnSave_Action);
  connect(cl1bnCancel.Action, this, &wndMain::cl1bnCancel_Action);
}

}  // namespace parlemo
